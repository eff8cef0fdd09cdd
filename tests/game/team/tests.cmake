kickabout_test(game_team_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/steering_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kickoff_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_controls_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/match_team_test.cpp)

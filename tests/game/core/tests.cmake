kickabout_test(game_core_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ball_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/match_clock_test.cpp)

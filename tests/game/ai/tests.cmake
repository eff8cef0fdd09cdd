kickabout_test(game_ai_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/striker_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/midfielder_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/defender_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/opponent_position_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/role_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/steering_test.cpp)

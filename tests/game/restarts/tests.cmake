kickabout_test(game_restarts_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/keeper_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goalkick_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goal_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/match_scene_test.cpp)
# The line volumes, throw-ins and corners, and the stoppage check.
include(${CMAKE_CURRENT_LIST_DIR}/lines.cmake)

kickabout_test(tools_autopilot_tests LABEL smoke TIMEOUT 300 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/autopilot_test.cpp)
# Whole games from the boot scene: a few matches each, slower under the sanitizers.
kickabout_test(tools_game_pilot_tests LABEL smoke TIMEOUT 900 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/game_pilot_test.cpp)
kickabout_test(tools_autopilot_unit_tests LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/touch_point_test.cpp)

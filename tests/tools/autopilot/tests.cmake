kickabout_test(tools_autopilot_tests LABEL smoke TIMEOUT 120 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/autopilot_test.cpp)

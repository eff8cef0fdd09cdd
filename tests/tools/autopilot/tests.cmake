kickabout_test(tools_autopilot_tests LABEL smoke TIMEOUT 300 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/autopilot_test.cpp)

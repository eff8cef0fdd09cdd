kickabout_test(tools_smoke_tests LABEL smoke TIMEOUT 300 SOURCES ${CMAKE_CURRENT_LIST_DIR}/report_test.cpp)
kickabout_test(tools_unit_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/stoppage_watch_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/match_report_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keeper_watch_test.cpp)

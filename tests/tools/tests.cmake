kickabout_test(tools_smoke_tests LABEL smoke TIMEOUT 300 SOURCES ${CMAKE_CURRENT_LIST_DIR}/report_test.cpp)

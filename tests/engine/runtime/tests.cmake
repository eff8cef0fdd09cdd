kickabout_test(runtime_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/frame_stats_test.cpp)

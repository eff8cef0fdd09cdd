kickabout_test(math_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/quat_test.cpp)

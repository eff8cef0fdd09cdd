kickabout_test(math_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Quat_test.cpp)

kickabout_test(input_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/input_test.cpp)

kickabout_test(animation_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/animation_test.cpp)

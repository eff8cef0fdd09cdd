kickabout_test(ui_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/interface_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interface_input_test.cpp)

kickabout_test(core_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hooks_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lifetime_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/components_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/time_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scheduler_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transform_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random_test.cpp)

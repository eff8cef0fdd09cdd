kickabout_test(core_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Hooks_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Lifetime_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Time_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scheduler_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scene_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Transform_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Animation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Interface_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterfaceInput_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Log_test.cpp)

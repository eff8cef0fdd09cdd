kickabout_test(smoke_tests LABEL smoke TIMEOUT 120 SOURCES ${CMAKE_CURRENT_LIST_DIR}/scenes_test.cpp)

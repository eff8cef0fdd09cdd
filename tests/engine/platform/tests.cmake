kickabout_test(platform_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/pref_store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pref_store_crash_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pref_store_paths_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paths_test.cpp)

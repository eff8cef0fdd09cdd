kickabout_test(platform_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PrefStore_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrefStoreCrash_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrefStorePaths_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/App_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Paths_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Random_test.cpp)

kickabout_test(engine_services_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ad_network_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform_services_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/service_files_test.cpp)

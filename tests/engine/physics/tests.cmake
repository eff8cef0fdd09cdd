kickabout_test(physics_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/physics_events_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_world_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_system_test.cpp)

kickabout_test(physics_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsSystem_test.cpp)

kickabout_test(scene_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SceneLoader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Prefab_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetLists_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineComponents_test.cpp)

kickabout_test(scene_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SceneLoader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Prefab_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetLists_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineComponents_test.cpp)

# The program itself, on a scene it cannot read.
add_test(NAME scene_bad_name_exit
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:kickabout>
                 -DPREFS=${CMAKE_CURRENT_BINARY_DIR}/bad-scene-prefs.json -P ${CMAKE_CURRENT_LIST_DIR}/BadSceneExit.cmake)
set_tests_properties(scene_bad_name_exit PROPERTIES LABELS smoke TIMEOUT 120 ENVIRONMENT "SDL_AUDIODRIVER=dummy")

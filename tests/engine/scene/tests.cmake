kickabout_test(scene_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/scene_loader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/prefab_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_lists_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_components_test.cpp)

# Scene loads driven by hand, with the core tests' recorder: a class of another shape than the scene
# fixture's recorder of the same name, so it cannot share their executable.
kickabout_test(scene_manager_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/scene_manager_test.cpp)

# The program itself, on a scene it cannot read.
add_test(NAME scene_bad_name_exit
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:kickabout>
                 -DPREFS=${CMAKE_CURRENT_BINARY_DIR}/bad-scene-prefs.json -P ${CMAKE_CURRENT_LIST_DIR}/BadSceneExit.cmake)
set_tests_properties(scene_bad_name_exit PROPERTIES LABELS smoke TIMEOUT 120 ENVIRONMENT "SDL_AUDIODRIVER=dummy")

# The art's bodies, poses, dressing, stadium and teams need no GL; the match picture does.
kickabout_test(game_art_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/art_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/teams_test.cpp)

kickabout_test(game_art_render_tests LABEL smoke TIMEOUT 120 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/match_picture_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_layers_picture_test.cpp)

# Not a test: paints every flag with its name into one picture (docs/screenshots/flags.png).
add_executable(flag_sheet ${CMAKE_CURRENT_LIST_DIR}/flag_sheet_main.cpp)
target_link_libraries(flag_sheet PRIVATE game)
kickabout_warnings(flag_sheet)

kickabout_test(game_hud_tests LABEL unit TIMEOUT 300 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../hud_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../hud_pause_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../hud_leave_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../hud_radar_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../hud_match_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../hud_resize_test.cpp)

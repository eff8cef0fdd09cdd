kickabout_test(game_presentation_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/audio_manager_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_art_test.cpp)

# Twelve seconds of a match in real time, recorded from the output.
kickabout_test(match_sound_tests LABEL smoke TIMEOUT 120 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/match_sound_test.cpp)

kickabout_test(game_hud_tests LABEL unit TIMEOUT 300 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hud_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud_pause_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud_leave_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud_radar_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud_match_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud_resize_test.cpp)

kickabout_test(soundbank_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/soundbank_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_mix_test.cpp)

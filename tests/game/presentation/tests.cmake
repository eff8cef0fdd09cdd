kickabout_test(game_presentation_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/audio_manager_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_art_test.cpp)

# Twelve seconds of a match in real time, recorded from the output.
kickabout_test(match_sound_tests LABEL smoke TIMEOUT 120 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/match_sound_test.cpp)

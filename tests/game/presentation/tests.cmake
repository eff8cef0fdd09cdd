kickabout_test(game_presentation_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/audio_manager_test.cpp)

kickabout_test(audio_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/audio_clip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_device_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_source_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/limiter_test.cpp)

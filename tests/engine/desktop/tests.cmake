# The window and the offscreen loop need a GL context (offscreen).
kickabout_test(desktop_tests LABEL smoke TIMEOUT 120 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_loop_test.cpp)
# The window test makes SDL events of its own.
target_link_libraries(desktop_tests PRIVATE SDL2::SDL2)

kickabout_test(frame_pacer_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/frame_pacer_test.cpp)

# The renderer's maths and behaviours need no GL; the pictures and the window do (offscreen).
kickabout_test(render_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Camera_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraFollow_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Font_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mesh_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VirtualJoystick_test.cpp)

kickabout_test(render_gl_tests LABEL smoke TIMEOUT 120 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RenderOffscreen_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Window_test.cpp)
# The window test makes SDL events of its own.
target_link_libraries(render_gl_tests PRIVATE SDL2::SDL2)

# The renderer's maths and behaviours need no GL; the pictures do (offscreen).
kickabout_test(render_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/camera_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera_follow_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mesh_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_scale_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/virtual_joystick_test.cpp)

kickabout_test(render_gl_tests LABEL smoke TIMEOUT 120 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mip_gl_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/renderer_test.cpp)
# The mip-map test reads texture levels back through GL itself.
target_link_libraries(render_gl_tests PRIVATE kickabout_thirdparty)

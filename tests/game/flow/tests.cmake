kickabout_test(game_flow_tests LABEL unit TIMEOUT 120 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/navigation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cup/cup_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection/selection_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls/joystick_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menus/menu_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flow_smoke_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menus/settings_page_test.cpp)

# Not a test: walks the screens and saves a picture of each (docs/screenshots).
add_executable(flow_screenshots ${CMAKE_CURRENT_LIST_DIR}/screenshots_main.cpp)
target_link_libraries(flow_screenshots PRIVATE game kickabout_test_support GTest::gtest)
kickabout_warnings(flow_screenshots)

kickabout_test(game_layout_tests LABEL unit TIMEOUT 120 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/screen_layout_test.cpp)

kickabout_test(game_services_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/full_screen_ads_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ads_over_screens_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_open_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/banners_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ad_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/update_and_reminders_test.cpp)

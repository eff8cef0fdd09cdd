kickabout_test(game_lines_tests LABEL unit SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/line_volumes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_throwin_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_corner_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_handlers_test.cpp)
# Whole simulated matches: each seed runs in its own process, in parallel under CTest.
kickabout_test(game_lines_stoppage_tests LABEL smoke TIMEOUT 600 SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/line_stoppage_test.cpp)

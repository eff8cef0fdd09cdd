# The writer that scripts/kill-soak.sh kills mid-write, and a short run of the soak under CTest
# (the full run is by hand, scripts/kill-soak.sh -n 1000).
add_executable(kill_writer ${CMAKE_CURRENT_LIST_DIR}/KillWriter.cpp)
target_link_libraries(kill_writer PRIVATE engine)
kickabout_warnings(kill_writer)
set_target_properties(kill_writer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/soak)
add_test(NAME KillSoak.TwentyKillsAFileLeaveWholeFilesAndNoTemporaries
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/kill-soak.sh -n 20 -w $<TARGET_FILE:kill_writer>)
set_tests_properties(KillSoak.TwentyKillsAFileLeaveWholeFilesAndNoTemporaries PROPERTIES LABELS smoke TIMEOUT 120)

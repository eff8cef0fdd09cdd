# Launches the program itself, so it must be built first.
kickabout_benchmark(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_compile_definitions(startup_bench PRIVATE KICKABOUT_PROGRAM="$<TARGET_FILE:kickabout>")
add_dependencies(startup_bench kickabout)

kickabout_benchmark(prefs_bench ${CMAKE_CURRENT_LIST_DIR}/prefs_bench.cpp)

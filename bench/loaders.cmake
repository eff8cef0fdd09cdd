kickabout_benchmark(loaders_bench ${CMAKE_CURRENT_LIST_DIR}/loaders_bench.cpp)

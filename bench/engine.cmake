kickabout_benchmark(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp)

kickabout_benchmark(physics_bench ${CMAKE_CURRENT_LIST_DIR}/physics_bench.cpp)

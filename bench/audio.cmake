kickabout_benchmark(audio_bench ${CMAKE_CURRENT_LIST_DIR}/audio_bench.cpp)

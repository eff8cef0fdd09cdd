kickabout_benchmark(render_bench ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
# glFinish per frame: the rendered-frame benchmark calls GL itself.
target_link_libraries(render_bench PRIVATE kickabout_thirdparty)

# The chart benchmarks draw widgets offscreen.
target_link_libraries(bench_${n} PRIVATE platform_ui)

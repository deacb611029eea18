# The wizard benchmark builds channel windows in the started program offscreen.
target_link_libraries(bench_${n} PRIVATE shell_ui)

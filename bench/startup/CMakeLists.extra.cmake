# The start-up benchmark creates every window of the program offscreen.
target_link_libraries(bench_${n} PRIVATE shell_ui)

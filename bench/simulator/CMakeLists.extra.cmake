# The redraw of a frame's two charts needs the widget libraries; engine-only builds measure
# the synthesis and the block processing alone.
if(TARGET signal_ui)
  target_link_libraries(bench_${n} PRIVATE signal_ui)
  target_compile_definitions(bench_${n} PRIVATE ZUNO_BENCH_FRAME=1)
endif()

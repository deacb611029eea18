# The refresh of every tab needs the signal frames; the inspection load needs the panel.
if(TARGET routes_ui)
  target_link_libraries(bench_${n} PRIVATE routes_ui signal_ui)
  target_compile_definitions(bench_${n} PRIVATE ZUNO_BENCH_FRAME=1)
endif()

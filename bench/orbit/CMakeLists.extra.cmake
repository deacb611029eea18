# The window figures (orbit chart replot, painted cascade) need the widget library; engine-only
# builds measure the engines alone.
if(TARGET balancing_ui)
  target_link_libraries(bench_${n} PRIVATE balancing_ui)
  target_compile_definitions(bench_${n} PRIVATE ZUNO_BENCH_WINDOWS=1)
endif()

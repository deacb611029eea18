# The meter's painting needs the widget library; engine-only builds measure the engine alone.
if(TARGET balancing_ui)
  target_link_libraries(bench_${n} PRIVATE balancing_ui)
  target_compile_definitions(bench_${n} PRIVATE ZUNO_BENCH_METER=1)
endif()

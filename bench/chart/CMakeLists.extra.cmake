# The chart benchmarks draw widgets offscreen; without the widget libraries (engine-only
# builds) the program is left out of the default build.
if(TARGET platform_ui)
  target_link_libraries(bench_${n} PRIVATE platform_ui)
else()
  set_target_properties(bench_${n} PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

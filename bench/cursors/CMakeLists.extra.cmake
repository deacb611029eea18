# The frame benchmarks draw a signal frame offscreen; without the widget libraries (engine-only
# builds) the program is left out of the default build.
if(TARGET signal_ui)
  target_link_libraries(bench_${n} PRIVATE signal_ui)
else()
  set_target_properties(bench_${n} PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

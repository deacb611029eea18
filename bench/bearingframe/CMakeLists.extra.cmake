# The channel window benchmarks draw offscreen; without the widget libraries (engine-only
# builds) the program is left out of the default build.
if(TARGET channels_ui)
  target_link_libraries(bench_${n} PRIVATE channels_ui)
else()
  set_target_properties(bench_${n} PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

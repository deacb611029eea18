# The chart benchmarks draw widgets offscreen; without the widget libraries (engine-only
# builds) the program is left out of the default build.
if(TARGET platform_ui)
  target_link_libraries(bench_${n} PRIVATE platform_ui)
  # Anchor: the same curves drawn by a Qt Charts QLineSeries, when Qt Charts is installed.
  find_package(Qt6 QUIET COMPONENTS Charts)
  if(TARGET Qt6::Charts)
    target_link_libraries(bench_${n} PRIVATE Qt6::Charts)
    target_compile_definitions(bench_${n} PRIVATE ZUNO_QTCHARTS_ANCHOR=1)
  endif()
else()
  set_target_properties(bench_${n} PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

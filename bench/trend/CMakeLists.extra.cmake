# The redraw figure draws the signal frame's trend chart offscreen; without the widget
# libraries (engine-only builds) the program is left out of the default build.
if(TARGET signal_ui)
  target_link_libraries(bench_${n} PRIVATE ${ZUNO_UI_LIBS})
  target_compile_definitions(bench_${n} PRIVATE ZUNO_TREND_UI=1)
else()
  set_target_properties(bench_${n} PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

# The frame benchmark draws a widget offscreen; without the widget libraries it is left out.
if(TARGET files_ui)
  target_link_libraries(bench_${n} PRIVATE files_ui)
else()
  set_target_properties(bench_${n} PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

# The data tree and the register window are drawn offscreen; without the widget libraries
# (engine-only builds) the program is left out of the default build.
if(TARGET files_ui)
  target_link_libraries(bench_${n} PRIVATE ${ZUNO_UI_LIBS})
else()
  set_target_properties(bench_${n} PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

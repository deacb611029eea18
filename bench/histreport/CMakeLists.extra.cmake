# The grid figure fills the report grid offscreen; engine-only builds measure the engine and the
# workbook alone.
if(TARGET files_ui)
  target_link_libraries(bench_${n} PRIVATE ${ZUNO_UI_LIBS})
  target_compile_definitions(bench_${n} PRIVATE ZUNO_BENCH_GRID=1)
endif()

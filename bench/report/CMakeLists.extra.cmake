# Export and preview figures need the widget library; engine-only builds measure loading alone.
if(TARGET platform_ui)
  target_link_libraries(bench_${n} PRIVATE platform_ui common_core)
  target_compile_definitions(bench_${n} PRIVATE ZUNO_REPORT_UI=1)
endif()
target_compile_definitions(bench_${n} PRIVATE ZUNO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

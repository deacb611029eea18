# The estimate reads a configuration of the test fixtures.
target_compile_definitions(bench_${n} PRIVATE ZUNO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

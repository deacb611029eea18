# FFTW3 (float) and KissFFT are anchors of this benchmark only; the program never links them.
target_link_libraries(bench_${n} PRIVATE PkgConfig::FFTW3F PkgConfig::KISSFFT)

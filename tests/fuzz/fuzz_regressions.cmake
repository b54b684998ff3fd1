# The fuzz targets' inputs (fuzz/fuzz_inputs.cpp) built into the test binary,
# so the seed corpus and every crash input found replay in the normal suite.
target_sources(talvoro_tests PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/fuzz_inputs.cpp)
target_include_directories(talvoro_tests PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)

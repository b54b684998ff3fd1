# Soak: thousands of random games in-process, a test binary of its own so
# that its long cases carry their own time limit.
add_executable(talvoro_soak_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/soak/soak_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/soak/soak_script.cpp
  ${TALVORO_TEST_SUPPORT}/test_platform.cpp)
target_include_directories(talvoro_soak_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${TALVORO_TEST_SUPPORT})
target_link_libraries(talvoro_soak_tests PRIVATE talvoro_shell talvoro_headless GTest::gtest GTest::gtest_main)
target_compile_definitions(talvoro_soak_tests PRIVATE TALVORO_DATA_DIR="${TALVORO_DATA_DIR}")
add_dependencies(talvoro_soak_tests talvoro_data)
# A hung game fails its case here instead of holding up the test run.
gtest_discover_tests(talvoro_soak_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 150 LABELS sweep)

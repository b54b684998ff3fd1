# Whole games played from scripts: a test binary of its own, since it uses
# the solver to find the moves.
add_executable(talvoro_e2e_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/english_game_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/full_game_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/game_script.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/practice_game_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/screens_script.cpp
  ${TALVORO_TEST_SUPPORT}/german_words.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/touch_pad_game_test.cpp
  ${TALVORO_TEST_SUPPORT}/test_platform.cpp
  ${TALVORO_TEST_SUPPORT}/png_read.cpp)
target_include_directories(talvoro_e2e_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${TALVORO_TEST_SUPPORT})
target_link_libraries(talvoro_e2e_tests PRIVATE talvoro_shell talvoro_headless GTest::gtest GTest::gtest_main)
talvoro_light_test(talvoro_e2e_tests SHARED_HEADERS)
target_compile_definitions(talvoro_e2e_tests PRIVATE TALVORO_DATA_DIR="${TALVORO_DATA_DIR}"
  TALVORO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(talvoro_e2e_tests talvoro_data)
gtest_discover_tests(talvoro_e2e_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS gtest)

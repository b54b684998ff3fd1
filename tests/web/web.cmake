# The browser build's tests (tests/web, run by test.sh after the web
# build): this tool writes the end-to-end scripts that both the native
# program and the Node build play.
add_executable(talvoro-e2e-scripts
  ${CMAKE_CURRENT_SOURCE_DIR}/web/e2e_scripts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/game_script.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/e2e/screens_script.cpp)
target_include_directories(talvoro-e2e-scripts PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${TALVORO_TEST_SUPPORT})
target_link_libraries(talvoro-e2e-scripts PRIVATE talvoro_game)
set_target_properties(talvoro-e2e-scripts PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

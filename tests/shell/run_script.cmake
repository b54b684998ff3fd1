# ./run.sh --help and --version: quiet, and the player's home left alone.
add_test(NAME run_script
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_script.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(run_script PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)

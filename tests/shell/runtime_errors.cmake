# Exit codes and reports of the run-time errors, through the game binary.
add_test(NAME runtime_errors
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/runtime_errors.sh $<TARGET_FILE:talvoro> ${TALVORO_DATA_DIR})
set_tests_properties(runtime_errors PROPERTIES TIMEOUT 60)

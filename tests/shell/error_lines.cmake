# Every kind of error line in German and English, with its exit code.
add_test(NAME error_lines
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/error_lines.sh $<TARGET_FILE:talvoro> ${TALVORO_DATA_DIR})
set_tests_properties(error_lines PROPERTIES TIMEOUT 120)

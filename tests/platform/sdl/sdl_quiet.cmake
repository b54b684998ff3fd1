# The real window with whatever sound the machine has: no library chatter.
add_test(NAME sdl_quiet COMMAND ${CMAKE_CURRENT_LIST_DIR}/sdl_quiet.sh $<TARGET_FILE:talvoro> ${TALVORO_DATA_DIR})
set_tests_properties(sdl_quiet PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE)

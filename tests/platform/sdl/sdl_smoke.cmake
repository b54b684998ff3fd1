# The SDL backend in a real (virtual) X server.
add_test(NAME sdl_smoke COMMAND ${CMAKE_CURRENT_LIST_DIR}/sdl_smoke.sh $<TARGET_FILE:talvoro> ${TALVORO_DATA_DIR})
set_tests_properties(sdl_smoke PROPERTIES TIMEOUT 60)

# Real key events typed into the window, the recorder, and a quit request.
add_test(NAME sdl_input COMMAND ${CMAKE_CURRENT_LIST_DIR}/sdl_input.sh $<TARGET_FILE:talvoro> ${TALVORO_DATA_DIR})
set_tests_properties(sdl_input PROPERTIES TIMEOUT 90 RUN_SERIAL TRUE)

# A burst of arrows and Esc typed into the window: each key is read as soon
# as the click before it ends. It measures real time, so it is labelled
# "timing" and left out of the sanitizer pass.
add_test(NAME sdl_burst COMMAND ${CMAKE_CURRENT_LIST_DIR}/sdl_burst.sh $<TARGET_FILE:talvoro> ${TALVORO_DATA_DIR})
set_tests_properties(sdl_burst PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE LABELS timing)

# Games recorded in the window (keys typed on the countdown's ticks, a save
# and a load, a puzzle of the day) replay headless to the same trace.
add_test(NAME sdl_replay COMMAND ${CMAKE_CURRENT_LIST_DIR}/sdl_replay.sh $<TARGET_FILE:talvoro> ${TALVORO_DATA_DIR})
set_tests_properties(sdl_replay PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)

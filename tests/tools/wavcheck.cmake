# The speaker tests measure the rendered samples with wavcheck's scanner.
target_link_libraries(talvoro_tests PRIVATE wavcheck_scan)

# The real-time path: the SDL backend under Xvfb with SDL's dummy audio
# driver, its --wav output measured against the virtual clock's timeline.
add_test(NAME sound_realtime
  COMMAND ${TALVORO_TEST_SUPPORT}/with_xvfb.sh
          env SDL_AUDIODRIVER=dummy TALVORO_REALTIME_AUDIO=1
          $<TARGET_FILE:talvoro_tests> --gtest_filter=SoundRealTime.*)
set_tests_properties(sound_realtime PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE LABELS timing)

# The game binary's own title music through --headless --wav.
add_test(NAME wavcheck_title
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/wavcheck_title.sh
          $<TARGET_FILE:talvoro> $<TARGET_FILE:wavcheck> ${TALVORO_DATA_DIR})
set_tests_properties(wavcheck_title PROPERTIES TIMEOUT 60)

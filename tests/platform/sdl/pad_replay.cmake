# A controller's game in the window (SDL's virtual joystick) replayed
# headless to the same trace, under Xvfb with SDL's dummy audio driver.
add_test(NAME sdl_pad_replay
  COMMAND ${TALVORO_TEST_SUPPORT}/with_xvfb.sh
          env SDL_AUDIODRIVER=dummy TALVORO_WINDOW_TESTS=1
          $<TARGET_FILE:talvoro_tests> --gtest_filter=PadReplay.*)
set_tests_properties(sdl_pad_replay PROPERTIES TIMEOUT 90)

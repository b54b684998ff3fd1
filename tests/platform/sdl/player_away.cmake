# The window waiting for its player (minimised, a controller gone), under
# Xvfb with SDL's dummy audio driver.
add_test(NAME sdl_player_away
  COMMAND ${TALVORO_TEST_SUPPORT}/with_xvfb.sh
          env SDL_AUDIODRIVER=dummy TALVORO_WINDOW_TESTS=1
          $<TARGET_FILE:talvoro_tests> --gtest_filter=PlayerAway.*)
set_tests_properties(sdl_player_away PROPERTIES TIMEOUT 60)

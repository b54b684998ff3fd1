# Waiting for a key must not burn a core: under 2 % of one, as the
# operating system accounts it, with the audio thread running.
add_test(NAME idle_cpu
         COMMAND xvfb-run -a -s "-screen 0 1024x768x24" $<TARGET_FILE:talvoro-bench-idle> 3 2.0)
set_tests_properties(idle_cpu PROPERTIES TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy" RUN_SERIAL TRUE)

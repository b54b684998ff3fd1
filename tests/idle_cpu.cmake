# Waiting for a key must not burn a core: under 2 % of one, as the
# operating system accounts it, with the audio thread running.
add_test(NAME idle_cpu
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/with_xvfb.sh $<TARGET_FILE:talvoro-bench-idle> 3 2.0)
set_tests_properties(idle_cpu PROPERTIES TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy" RUN_SERIAL TRUE
                     LABELS timing)

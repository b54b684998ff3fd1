# Waiting for a key costs next to nothing: under 0.3 % of a core, as the
# operating system accounts it, the audio thread included (it rests while
# the speaker is silent; rendering silence alone cost about 0.4 %).
add_test(NAME idle_cpu
         COMMAND ${TALVORO_TEST_SUPPORT}/with_xvfb.sh $<TARGET_FILE:talvoro-bench-idle> 3 0.3)
set_tests_properties(idle_cpu PROPERTIES TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy" RUN_SERIAL TRUE
                     LABELS timing)

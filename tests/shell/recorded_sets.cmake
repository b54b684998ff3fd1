# A recording replays the set it names (its seed, its day), and a version
# or a set other than its own is refused.
add_test(NAME recorded_sets
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/recorded_sets.sh $<TARGET_FILE:talvoro> ${TALVORO_DATA_DIR})
set_tests_properties(recorded_sets PROPERTIES TIMEOUT 60)

# The level tool writes a seed's set byte for byte as the committed
# fixture (tests/fixtures/puzzles): a seed once shared keeps its levels.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME puzzles_level_tool_set
    COMMAND ${CMAKE_COMMAND}
      -DTOOL=$<TARGET_FILE:talvoro-levels>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/puzzle_set
      -DFIXTURES=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/puzzles
      -P ${CMAKE_CURRENT_LIST_FILE})
  return()
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOOL} --set 4711 ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "talvoro-levels --set 4711 failed (${result})")
endif()
foreach(level RANGE 1 19)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/Level.${level} ${FIXTURES}/4711/Level.${level}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "Level.${level} of the set 4711 is not the committed one")
  endif()
endforeach()

# The shipped levels pass talvoro-levels --check, and the check catches
# broken ones. Included by tests/CMakeLists.txt; the same file, run with
# cmake -P, breaks a copy of the levels and expects the check to fail.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME levels_check COMMAND talvoro-levels --check)

  # case: what to break, and the fault the check must name
  set(broken_cases
    "unsolvable|FAULT: Level\\.5 cannot be cleared"
    "wrong_distance|FAULT: Level\\.3, row 1, column 1: 2 is not allowed there"
    "bad_number|FAULT: Level\\.7: line 1: \"4x\" is not a whole number"
    "missing|FAULT: Level\\.12: missing"
    "easier|FAULT: Level\\.18 is easier than Level\\.17"
    "lf_lines|FAULT: Level\\.9: line 1 does not end in CR LF"
    "no_trap|FAULT: Level\\.2 has no trap")
  foreach(entry ${broken_cases})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 case)
    list(GET parts 1 expected)
    add_test(NAME levels_check_rejects_${case}
      COMMAND ${CMAKE_COMMAND}
        -DTOOL=$<TARGET_FILE:talvoro-levels>
        -DLEVELS=${CMAKE_SOURCE_DIR}/levels
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/broken_levels/${case}
        -DCASE=${case}
        "-DEXPECTED=${expected}"
        -P ${CMAKE_CURRENT_LIST_FILE})
  endforeach()

  # The solver's figures on a board small enough to count by hand.
  add_test(NAME levels_solver_counts
    COMMAND ${CMAKE_COMMAND}
      -DTOOL=$<TARGET_FILE:talvoro-levels>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solver_counts
      -DCASE=solver
      -P ${CMAKE_CURRENT_LIST_FILE})
  return()
endif()

if(CASE STREQUAL "solver")
  # Row 1: . 1 . 1 # #, all else blocks. The right ball can only go left;
  # the left ball can go right (taking that cell: a trap, and the first
  # move in the tool's order) or left. Two winning orders, one end board,
  # random play wins 2 in 3.
  set(text "0\r\n1\r\n0\r\n1\r\n")
  foreach(i RANGE 5 36)
    string(APPEND text "9\r\n")
  endforeach()
  file(MAKE_DIRECTORY ${WORK})
  file(WRITE ${WORK}/Level.1 "${text}")
  execute_process(COMMAND ${TOOL} ${WORK}/Level.1 RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  foreach(expected
      "can be cleared: yes, in 2 moves"
      "winning move orders: 2\n"
      "distinct end boards: 1\n"
      "random play clears: 66.67 %"
      "safe first moves: 2 of 3"
      "1\\. column 2, row 1: left to column 1, row 1\n  2\\. column 4, row 1: left to column 3, row 1\n")
    if(NOT result EQUAL 0 OR NOT output MATCHES "${expected}")
      message(FATAL_ERROR "solver output lacks \"${expected}\" (exit ${result}):\n${output}")
    endif()
  endforeach()
  return()
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB committed_levels ${LEVELS}/Level.* ${LEVELS}/row_distances.txt)
file(COPY ${committed_levels} DESTINATION ${WORK})

# Level files are rewritten from their lines (file(READ) would drop the CRs).
function(write_level name lines line_end)
  list(JOIN lines "${line_end}" text)
  file(WRITE ${WORK}/${name} "${text}${line_end}")
endfunction()

if(CASE STREQUAL "unsolvable")
  # A ball of distance 1 walled in by blocks, one empty cell out of reach.
  set(lines 1)
  foreach(i RANGE 2 35)
    list(APPEND lines 9)
  endforeach()
  list(APPEND lines 0)
  write_level(Level.5 "${lines}" "\r\n")
elseif(CASE STREQUAL "wrong_distance" OR CASE STREQUAL "bad_number")
  if(CASE STREQUAL "wrong_distance")
    set(name Level.3)
    set(first 2)
  else()
    set(name Level.7)
    set(first 4x)
  endif()
  file(STRINGS ${WORK}/${name} lines)
  list(REMOVE_AT lines 0)
  list(INSERT lines 0 ${first})
  write_level(${name} "${lines}" "\r\n")
elseif(CASE STREQUAL "missing")
  file(REMOVE ${WORK}/Level.12)
elseif(CASE STREQUAL "easier")
  file(STRINGS ${WORK}/Level.2 lines)
  write_level(Level.18 "${lines}" "\r\n")
elseif(CASE STREQUAL "no_trap")
  file(STRINGS ${WORK}/Level.1 lines)
  write_level(Level.2 "${lines}" "\r\n")
elseif(CASE STREQUAL "lf_lines")
  file(STRINGS ${WORK}/Level.9 lines)
  write_level(Level.9 "${lines}" "\n")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

execute_process(
  COMMAND ${TOOL} --check --levels ${WORK} --distances ${WORK}/row_distances.txt
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a broken level (${CASE}):\n${output}")
endif()
if(NOT output MATCHES "${EXPECTED}")
  message(FATAL_ERROR "the check failed without naming the fault \"${EXPECTED}\":\n${output}")
endif()
message(STATUS "rejected as expected:\n${output}")

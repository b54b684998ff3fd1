# The world table's server, run as a player's page and its operator would:
# the API against SQLite and a PostgreSQL of its own, the page's files,
# the limits, and the faults (a killed server, a restarted database, a
# full disk). PostgreSQL runs from Debian's package in a temporary folder.
foreach(case api page faults)
  add_test(NAME server_${case} COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/${case}_test.py)
  set_tests_properties(server_${case} PROPERTIES TIMEOUT 300 ENVIRONMENT TALVORO_BUILD=${CMAKE_BINARY_DIR})
endforeach()

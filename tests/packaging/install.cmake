# cmake --install into a temporary prefix, and the installed command run;
# the menu entry, icons, AppStream metadata and manual page checked as
# installed; the program's version is the project's.
add_test(NAME install COMMAND ${CMAKE_SOURCE_DIR}/packaging/install_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install PROPERTIES TIMEOUT 60)
add_test(NAME installed_files
         COMMAND ${CMAKE_SOURCE_DIR}/packaging/installed_files_test.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
set_tests_properties(installed_files PROPERTIES TIMEOUT 60)
add_test(NAME version COMMAND talvoro --version)
string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
set_tests_properties(version PROPERTIES PASS_REGULAR_EXPRESSION "^talvoro ${version_pattern}\n$")

# cmake --install into a temporary prefix, and the installed command run.
add_test(NAME install COMMAND ${CMAKE_SOURCE_DIR}/packaging/install_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install PROPERTIES TIMEOUT 60)

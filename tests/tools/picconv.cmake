# The converter's tests run the tool itself.
target_compile_definitions(talvoro_tests PRIVATE TALVORO_PICCONV="$<TARGET_FILE:talvoro-picconv>")
add_dependencies(talvoro_tests talvoro-picconv)

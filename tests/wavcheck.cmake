# The speaker tests measure the rendered samples with wavcheck's scanner.
target_link_libraries(talvoro_tests PRIVATE wavcheck_scan)

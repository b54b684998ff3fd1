# The window's pixels as the X server shows them: at its first size,
# resized and fullscreen (needs the X11 headers, which libxtst-dev brings).
find_path(TALVORO_X11_INCLUDE_DIR X11/Xlib.h)
find_library(TALVORO_X11_LIBRARY X11)
if(TALVORO_X11_INCLUDE_DIR AND TALVORO_X11_LIBRARY)
  # What both programs below check the server's pixels with.
  add_library(talvoro_window_check OBJECT window/shown_check.cpp window/x_capture.cpp)
  target_include_directories(talvoro_window_check PUBLIC ${TALVORO_X11_INCLUDE_DIR})
  target_link_libraries(talvoro_window_check PUBLIC talvoro_shell talvoro_window GTest::gtest GTest::gtest_main
                        ${TALVORO_X11_LIBRARY})
  talvoro_light_test(talvoro_window_check)

  add_executable(talvoro_window_tests window/window_test.cpp)
  target_link_libraries(talvoro_window_tests PRIVATE talvoro_window_check)
  talvoro_light_test(talvoro_window_tests)
  # Alone, like the other tests of a real window: its waits for the server
  # are bounded in time, and a loaded machine stretches them.
  add_test(NAME sdl_window_pixels
           COMMAND ${TALVORO_TEST_SUPPORT}/with_xvfb.sh --size 1280x1024 $<TARGET_FILE:talvoro_window_tests>)
  set_tests_properties(sdl_window_pixels PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE)

  # The first size and fullscreen under a bare X server (no window manager),
  # on two desktop sizes.
  add_executable(talvoro_fullscreen_tests window/fullscreen_test.cpp)
  target_link_libraries(talvoro_fullscreen_tests PRIVATE talvoro_window_check)
  talvoro_light_test(talvoro_fullscreen_tests)
  foreach(desktop 1280x1024 1920x1080)
    add_test(NAME sdl_fullscreen_${desktop}
             COMMAND ${TALVORO_TEST_SUPPORT}/with_xvfb.sh --size ${desktop} $<TARGET_FILE:talvoro_fullscreen_tests>)
    set_tests_properties(sdl_fullscreen_${desktop} PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE)
  endforeach()
endif()

# The window's first size and fullscreen under a bare X server (no window
# manager), on two desktop sizes. Serial: each starts an X server of its own.
find_path(TALVORO_X11_INCLUDE_DIR X11/Xlib.h)
find_library(TALVORO_X11_LIBRARY X11)
if(TALVORO_X11_INCLUDE_DIR AND TALVORO_X11_LIBRARY)
  add_executable(talvoro_fullscreen_tests window/fullscreen_test.cpp window/shown_check.cpp window/x_capture.cpp)
  target_include_directories(talvoro_fullscreen_tests PRIVATE ${TALVORO_X11_INCLUDE_DIR})
  target_link_libraries(talvoro_fullscreen_tests PRIVATE talvoro_core GTest::gtest GTest::gtest_main
                        ${TALVORO_X11_LIBRARY})
  foreach(desktop 1280x1024 1920x1080)
    add_test(NAME sdl_fullscreen_${desktop}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/with_xvfb.sh --size ${desktop} $<TARGET_FILE:talvoro_fullscreen_tests>)
    set_tests_properties(sdl_fullscreen_${desktop} PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE)
  endforeach()
endif()

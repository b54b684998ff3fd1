# The Debian package: talvoro_VERSION_ARCH.deb. Its dependencies come from
# the libraries the game links (dpkg-shlibdeps). ./package.sh configures a
# build for it (prefix /usr, the command in /usr/games, Debian's build flags).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TALVORO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of jumping balls on a six by six board")
set(CPACK_PACKAGE_DESCRIPTION
"Every ball jumps exactly the distance of its row onto an empty cell; the
cell it lands on becomes a block for good. Clear the board of 19 levels
against a countdown, save a game, and try for a place in the table of ten
high scores. EGA or CGA pictures, speaker tunes, keyboard or mouse; the
game speaks German. With talvoro-server (a systemd unit, off until
enabled), the world table of the puzzle of the day: each score sent is
proven by replaying its game; SQLite or PostgreSQL.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# Installs with DESTDIR, so the install-time prefix is the real one (the
# menu entry names the command by its full path).
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

# Writes the service worker (sw.js) into PAGE_DIR from TEMPLATE: the page's
# FILES and a cache name of the game's VERSION and a hash of those files.
# Run after every link of the page, and by the tests on a changed copy.
set(hashes "")
set(names "")
foreach(file ${FILES})
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes ${hash})
  list(APPEND names "'${file}'")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING ${all} 0 12 short)
set(TALVORO_OFFLINE_VERSION "talvoro-${VERSION}-${short}")
list(JOIN names ", " TALVORO_OFFLINE_FILES)
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)

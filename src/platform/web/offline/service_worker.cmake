# Writes the service worker (sw.js) into PAGE_DIR from TEMPLATE: the page's
# FILES, the languages' data PACKS (kept once asked for), and a cache name
# of the game's VERSION and a hash of all of them. Run after every link of
# the page, and by the tests on a changed copy.
set(hashes "")
set(names "")
set(packs "")
foreach(file ${FILES} ${PACKS})
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes ${hash})
endforeach()
foreach(file ${FILES})
  list(APPEND names "'${file}'")
endforeach()
foreach(file ${PACKS})
  list(APPEND packs "'${file}'")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING ${all} 0 12 short)
set(TALVORO_OFFLINE_VERSION "talvoro-${VERSION}-${short}")
list(JOIN names ", " TALVORO_OFFLINE_FILES)
list(JOIN packs ", " TALVORO_OFFLINE_PACKS)
# The template's comment lines stay out of the worker a first visit fetches.
file(READ ${TEMPLATE} template)
string(REGEX REPLACE "(^|\n)//[^\n]*" "" template "${template}")
string(CONFIGURE "${template}" worker @ONLY)
file(WRITE ${PAGE_DIR}/sw.js.new "${worker}")
configure_file(${PAGE_DIR}/sw.js.new ${PAGE_DIR}/sw.js COPYONLY)
file(REMOVE ${PAGE_DIR}/sw.js.new)

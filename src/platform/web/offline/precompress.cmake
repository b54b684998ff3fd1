# Writes FILE.gz (gzip -9) and FILE.br (brotli, best) beside each of the
# page's FILES in PAGE_DIR, for a server that sends them to a browser that
# takes them: the page's transfer on a first visit.
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli REQUIRED)
foreach(file ${FILES})
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${PAGE_DIR}/${file} RESULT_VARIABLE gz)
  execute_process(COMMAND ${BROTLI} -f -k -q 11 ${PAGE_DIR}/${file} RESULT_VARIABLE br)
  if(NOT gz EQUAL 0 OR NOT br EQUAL 0)
    message(FATAL_ERROR "could not compress ${file}")
  endif()
endforeach()

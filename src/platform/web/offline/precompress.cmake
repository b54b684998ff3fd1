# Writes FILE.gz and FILE.br (brotli, best) beside each of the page's FILES
# in PAGE_DIR, for a server that sends them to a browser that takes them:
# the page's transfer on a first visit. The .gz is zopfli's (any gzip
# reader takes it, about 5 % smaller than gzip -9). A sibling no smaller
# than its file (a PNG) is not kept: the file itself is sent.
find_program(ZOPFLI zopfli REQUIRED)
find_program(BROTLI brotli REQUIRED)
foreach(file ${FILES})
  execute_process(COMMAND ${ZOPFLI} --gzip ${PAGE_DIR}/${file} RESULT_VARIABLE gz)
  execute_process(COMMAND ${BROTLI} -f -k -q 11 ${PAGE_DIR}/${file} RESULT_VARIABLE br)
  if(NOT gz EQUAL 0 OR NOT br EQUAL 0)
    message(FATAL_ERROR "could not compress ${file}")
  endif()
  file(SIZE ${PAGE_DIR}/${file} plain)
  foreach(ending gz br)
    file(SIZE ${PAGE_DIR}/${file}.${ending} packed)
    if(NOT packed LESS plain)
      file(REMOVE ${PAGE_DIR}/${file}.${ending})
    endif()
  endforeach()
endforeach()

# The pictures' words in every language, and the PNG sources as the
# generators draw them (Debian's Python with PIL, python3-pil).
add_test(NAME art_words COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/art/art_words.py ${CMAKE_SOURCE_DIR})
# One word for one thing, in every player's text of each language.
add_test(NAME one_word COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/art/one_word.py ${CMAKE_SOURCE_DIR})

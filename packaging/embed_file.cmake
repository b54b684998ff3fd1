# Writes a C++ source holding the bytes of a file as an array.
#   cmake -DIN=file -DOUT=source.cpp -DNAME=Symbol -P embed_file.cmake
file(READ ${IN} hex HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
file(WRITE ${OUT}
"// Made by the build from ${IN}.\n"
"#include <cstddef>\n#include <cstdint>\n\n"
"extern const uint8_t ${NAME}[] = {\n    ${bytes}\n};\n"
"extern const size_t ${NAME}Size = sizeof(${NAME});\n")

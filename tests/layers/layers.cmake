# No include in src/ points up: across the layers, or inside the platform
# and the game (the order is in HACKING.md and layers.py).
add_test(NAME layers COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/layers.py ${CMAKE_SOURCE_DIR})

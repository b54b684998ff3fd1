"""English: every word the pictures carry, in the places of the German
table (de.py) and no longer than they are."""
WORDS = {
    # EGA title, upper band: the rule
    "rule_heading": "How to play",
    "rule_lines_ega": [
        "Each ball jumps *exactly as many squares* as the number beside its row",
        "says: up, down, left or right, over whatever lies between, and only",
        "onto an *empty square*. Its old square is empty afterwards, and the",
        "square it lands on becomes a *block* for good. Clear every ball before",
        "the time runs out! Each jump scores 5 points, each new level adds",
        "40 seconds to the clock; there are 19 levels.",
    ],
    "before": "before",
    "after": "after",
    "square": "square",
    "squares": "squares",
    # EGA title, lower band: keys and mouse
    "keys_heading": "Keys",
    "key_enter": "Enter",
    "key_space": "Space",
    "keys_ega": [
        "move the frame",
        "jump (to the target shown)",
        "show the next target",
        "save the game",
        "load the saved game",
        "restart the level (once, without the time bonus)",
        "end the game",
    ],
    "mouse_heading": "Mouse",
    "mouse_ega": [
        ("move:", "steer the frame"),
        ("left button:", "jump"),
        ("right button:", "next target"),
    ],
    "mouse_note": ["Mouse or keys only: the game", "asks you right at the start."],
    "start_ega": "Press any key to play  –  Esc quits Talvoro",
    # CGA title
    "rule_lines_cga": [
        "A ball jumps *exactly* as many squares as the number beside",
        "its row says, over whatever lies between, only onto an",
        "*empty square*. Its square is left empty, and where it lands",
        "stays a *block*. Clear every ball before the time runs out!",
    ],
    "keys_cga": [
        "frame", "jump", "next target", "save / load", "restart level (once)", "end the game",
    ],
    "mouse_cga": [("move", "frame"), ("left", "jump"), ("right", "next target")],
    "start_cga": "Any key: play  –  Esc: quit",
    # play screen
    "time": "Time",
    "score": "Score",
    "best": "Best",
    "panel_keys_ega": ["save", "load", "restart level", "end game"],
    "panel_keys_cga": ["save", "load", "restart", "end"],
    # high-score table
    "hiscore_heading": "High scores",
    "column_rank": "Rank",
    "column_name": "Name",
    "column_points": "Score",
    # end of the game: heading and line below
    "over_ega": ("Game over", "Bad luck – that's it."),
    "won_ega": ("Well done!", "All 19 levels solved!"),
    "over_cga": ("Game over", "Bad luck!"),
    "won_cga": ("Well done!", "All solved!"),
}

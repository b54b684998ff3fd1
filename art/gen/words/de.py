"""German, the game's own language: every word its pictures carry.
Running text marks bold parts with asterisks; a line never breaks one."""
WORDS = {
    # EGA title, upper band: the rule
    "rule_heading": "So wird gespielt",
    "rule_lines_ega": [
        "Jeder Ball springt *genau so viele Felder* weit, wie die Zahl",
        "rechts neben seiner Reihe angibt: hoch, runter, links oder rechts,",
        "und nur auf ein *leeres Feld*. Wo er landet, bleibt ein *Block* stehen.",
        "Räume alle Bälle ab, bevor die Zeit abläuft! Jeder Sprung: 5 Punkte.",
        "Zu jedem neuen Level gibt es 40 Sekunden dazu; 19 Level warten.",
    ],
    "before": "vorher",
    "after": "nachher",
    "square": "Feld",
    "squares": "Felder",
    # EGA title, lower band: keys and mouse
    "keys_heading": "Tasten",
    "key_enter": "Enter",
    "key_space": "Leertaste",
    "keys_ega": [
        "Rahmen bewegen",
        "Sprung ausführen (das gezeigte Ziel)",
        "nächstes Ziel zeigen",
        "Spiel sichern",
        "gesichertes Spiel laden",
        "Level neu beginnen (einmal, ohne Zeitgeschenk)",
        "Spiel beenden",
    ],
    "mouse_heading": "Maus",
    "mouse_ega": [
        ("bewegen:", "Rahmen führen"),
        ("linke Taste:", "springen"),
        ("rechte Taste:", "nächstes Ziel"),
    ],
    "mouse_note": ["Ob mit Maus oder ohne, fragt", "das Spiel gleich beim Start."],
    "start_ega": "Eine Taste startet das Spiel  –  Esc beendet Talvoro",
    # CGA title
    "rule_lines_cga": [
        "Ein Ball springt *genau* so viele Felder weit, wie die",
        "Zahl rechts neben seiner Reihe sagt: hoch, runter, links",
        "oder rechts, nur auf ein *leeres Feld*. Dort bleibt ein",
        "*Block* stehen. Räume alle Bälle ab, bevor die Zeit abläuft!",
    ],
    "keys_cga": [
        "Rahmen", "springen", "nächstes Ziel", "sichern / laden", "Level neu (einmal)",
        "Spiel beenden",
    ],
    "mouse_cga": [("ziehen", "Rahmen"), ("links", "springen"), ("rechts", "nächstes Ziel")],
    "start_cga": "Eine Taste: Start  –  Esc: Ende",
    # play screen
    "time": "Zeit",
    "score": "Punkte",
    "best": "Rekord",
    "panel_keys_ega": ["sichern", "laden", "neu beginnen", "Ende"],
    "panel_keys_cga": ["sichern", "laden", "neu", "Ende"],
    # high-score table
    "hiscore_heading": "Bestenliste",
    "column_rank": "Platz",
    "column_name": "Name",
    "column_points": "Punkte",
    # end of the game: heading and line below
    "over_ega": ("Spiel aus", "Schade – das war's."),
    "won_ega": ("Geschafft!", "Alle 19 Level gelöst!"),
    "over_cga": ("Spiel aus", "Schade!"),
    "won_cga": ("Geschafft!", "Alles gelöst!"),
}

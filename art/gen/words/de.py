"""German, the game's own language: every word its pictures carry.
Running text marks bold parts with asterisks; a line never breaks one."""
WORDS = {
    # EGA title, upper band: the rule
    "rule_heading": "So wird gespielt",
    "rule_lines_ega": [
        "Jede Kugel springt *genau so viele Felder* weit, wie die Zahl rechts",
        "neben ihrer Reihe angibt: hoch, runter, links oder rechts, über alles",
        "dazwischen hinweg und nur auf ein *leeres Feld*. Ihr altes Feld wird frei,",
        "das Feld, auf dem sie landet, wird für immer ein *Block*. Räume alle",
        "Kugeln ab, bevor die Zeit abläuft! Jeder Sprung bringt 5 Punkte, jedes",
        "neue Level 40 Sekunden dazu; es gibt 19 Level.",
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
        "Level neu beginnen (einmal, ohne Zeitbonus)",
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
        "Eine Kugel springt *genau* so viele Felder weit, wie die",
        "Zahl neben ihrer Reihe sagt, über alles dazwischen und nur",
        "auf ein *leeres Feld*. Ihr Feld wird frei, wo sie landet,",
        "bleibt ein *Block*. Räume alle Kugeln ab, bevor die Zeit abläuft!",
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

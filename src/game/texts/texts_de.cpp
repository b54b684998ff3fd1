// German, the game's own words. "\x84" is the a with two dots of code
// page 437, the text screen's character set (and the graphics font's:
// "\x81" is u with two dots, "\x94" o with two dots); the lines for the
// terminal are UTF-8.
#include "game/texts/texts.h"

const Texts GermanTexts = {
    .dialog = {"               TALVORO ",
               " Bitte w\x84hlen Sie ihre Konfiguration:",
               " (1) CGA-Grafikkarte ( 320 x 200,  4 Farben )",
               " (2) EGA-Grafikkarte ( 640 x 350, 16 Farben )",
               " (1) Microsoft kompatible Maus und Tastatur ",
               " (2) nur Tastatur "},
    .yourScore = "Your Score : ",
    .report = {.setRemoved = "talvoro: alte Sammlung %s entfernt (ohne Spielstand und ohne erspielten Platz)",
               .noSetFolder = "der Ordner der Sammlung kann nicht angelegt werden (%s); ohne ihn bliebe weder "
                              "Spielstand noch Bestenliste erhalten",
               .levelsEmpty = "--levels braucht einen Ordner, kein leeres Wort"},
    .practiceKeys = {"u zur\x81""ck", "r wieder", "h Tipp", "n neu", "Esc Ende"},
    .deadEnd = {"Kein Weg", "mehr: u", "nimmt", "zur\x81""ck"},
    .solved = "Gel\x94st",
    .withoutHelp = {"ohne", "Hilfe!"},
    .hints = "Tipps",
    .undos = "zur\x81""ck",
};

// English: the lines of the German table (texts_de.cpp) in the same
// places and no longer than the screen allows.
#include "game/texts/texts.h"

const Texts EnglishTexts = {
    .dialog = {"               TALVORO ",
               " Please choose your configuration:",
               " (1) CGA graphics card ( 320 x 200,  4 colours )",
               " (2) EGA graphics card ( 640 x 350, 16 colours )",
               " (1) Microsoft compatible mouse and keyboard ",
               " (2) keyboard only "},
    .yourScore = "Your Score : ",
    .report = {.setRemoved = "talvoro: removed the old set %s (it held no saved game and no place earned)",
               .noSetFolder = "the set's folder cannot be made (%s); without it no saved game and no high score "
                              "would be kept",
               .levelsEmpty = "--levels needs a folder, not an empty name"},
    .practiceKeys = {"u undo", "r redo", "h hint", "n again", "Esc end"},
    .deadEnd = {"Dead end", "press u", "to take", "back"},
    .solved = "Solved",
    .withoutHelp = {"without", "help!"},
    .hints = "hints",
    .undos = "undos",
};

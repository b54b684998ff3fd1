// The script of a game that visits every screen once.
#include "screens_script.h"

#include "game_script.h"

const std::vector<std::string>& ScreenNames()
{
    static const std::vector<std::string> names = {"dialog", "title", "title-table", "play", "jump", "saved",
                                                   "loaded", "won", "name", "over", "your-score"};
    return names;
}

std::string ScreensScript(bool cga)
{
    GameScript script(false);
    script.Key(cga ? "1" : "2");
    script.Snap("dialog", 50);
    script.Key("2");               // keyboard only
    script.Snap("title", 1000);
    if (cga) {
        script.Key("x", 500);      // CGA shows the table after the first key
        script.Snap("title-table", 500);
    } else {
        script.Snap("title-table", 15000);   // the table's page, during tune C
    }
    script.Key("x", 500);          // a game
    script.Snap("play", 800);
    script.Key("s");
    script.Snap("saved", 500);
    script.Key("l");
    script.Snap("loaded", 500);
    script.PlayAllLevels("jump");
    script.PauseForFanfare();
    script.Snap("won");
    script.Key("x");
    script.Pause(300);
    for (const char* key : {"R", "o", "b", "i", "n"})
        script.Key(key);
    script.Snap("name", 200);      // the table with the new first place
    script.Key("enter");
    script.Key("x", 1500);         // the title again: a second game
    if (cga)
        script.Key("x", 300);
    script.Key("esc", 800);        // ...given up at once
    script.Snap("over", 1000);
    script.Snap("your-score", 3000);
    script.Key("x", 200);
    script.Key("esc", 1500);       // and leave from the title
    return script.Text();
}

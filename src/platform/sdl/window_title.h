// The window's title: the game's name, how to release a captured mouse,
// that the game is paused, and for a few seconds a short notice (a
// screenshot was saved). Notices go here rather than onto the game's
// screen, which stays the game's own.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

// The title's words are the program's messages in use (base/messages.h:
// Msg::TitleMouseCaptured and the lines after it).

class WindowTitle {
public:
    static constexpr int64_t NoticeUs = 3000000;

    void Attach(SDL_Window* window);
    void SetMouseCaptured(bool captured, int64_t nowUs);
    void ShowNotice(const std::string& text, int64_t nowUs);
    // The set of levels played ("puzzles 4711"); empty for the shipped set.
    void SetSetName(const std::string& name, int64_t nowUs);
    // The game waits for its player: minimised (`pressToGoOn` false) or
    // until a press.
    void SetPaused(bool paused, bool pressToGoOn, int64_t nowUs);
    // Drops a notice whose time is up.
    void Tick(int64_t nowUs);
    // The title as it should be at `nowUs`.
    std::string Text(int64_t nowUs) const;

private:
    void Update(int64_t nowUs);

    SDL_Window* window_ = nullptr;
    bool captured_ = false;
    bool paused_ = false;
    bool pressToGoOn_ = false;
    std::string setName_;
    std::string notice_;
    int64_t noticeEndUs_ = 0;
    std::string shown_;
};

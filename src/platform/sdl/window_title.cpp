// The window's title and its short notices.
#include "platform/sdl/window_title.h"

const TitleWords GermanTitleWords = {" - Strg+F10 gibt die Maus frei", "gesichert: ",
                                     "das Bildschirmfoto lie\xc3\x9f sich nicht sichern", " - Pause",
                                     ": zum Weiterspielen eine Taste oder einen Knopf dr\xc3\xbc" "cken"};
const TitleWords EnglishTitleWords = {" - Ctrl+F10 releases the mouse", "saved ", "the screenshot could not be saved",
                                      " - paused", ": press a key or a button to go on"};

void WindowTitle::Attach(SDL_Window* window)
{
    window_ = window;
    shown_.clear();
    Update(0);
}

void WindowTitle::SetMouseCaptured(bool captured, int64_t nowUs)
{
    captured_ = captured;
    Update(nowUs);
}

void WindowTitle::ShowNotice(const std::string& text, int64_t nowUs)
{
    notice_ = text;
    noticeEndUs_ = nowUs + NoticeUs;
    Update(nowUs);
}

void WindowTitle::SetSetName(const std::string& name, int64_t nowUs)
{
    setName_ = name;
    Update(nowUs);
}

void WindowTitle::SetPaused(bool paused, bool pressToGoOn, int64_t nowUs)
{
    paused_ = paused;
    pressToGoOn_ = pressToGoOn;
    Update(nowUs);
}

void WindowTitle::Tick(int64_t nowUs)
{
    if (!notice_.empty() && nowUs >= noticeEndUs_)
        Update(nowUs);
}

std::string WindowTitle::Text(int64_t nowUs) const
{
    std::string title = setName_.empty() ? "Talvoro" : "Talvoro \xE2\x80\x93 " + setName_;
    if (!notice_.empty() && nowUs < noticeEndUs_)
        return title + " - " + notice_;
    if (paused_)
        return title + words_->paused + (pressToGoOn_ ? words_->pressToGoOn : "");
    if (captured_)
        title += words_->mouseCaptured;
    return title;
}

void WindowTitle::Update(int64_t nowUs)
{
    if (nowUs >= noticeEndUs_)
        notice_.clear();
    const std::string title = Text(nowUs);
    if (window_ && title != shown_)
        SDL_SetWindowTitle(window_, title.c_str());
    shown_ = title;
}

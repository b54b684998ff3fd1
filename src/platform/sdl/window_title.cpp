// The window's title and its short notices.
#include "platform/sdl/window_title.h"

#include "base/messages.h"

namespace {

// Between the name, the set and a notice.
constexpr const char* Dash = " \xE2\x80\x93 ";

}  // namespace

void WindowTitle::Attach(SDL_Window* window)
{
    window_ = window;
    // Updates made without a window fill shown_ too; unless it is emptied, an unchanged title
    // would never reach the new window.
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
    // A newer notice replaces the old one and starts the time afresh: shown at 10 s, it ends at 13
    // s.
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

// A running notice hides the pause and mouse texts, and a pause hides the mouse text; the name and
// set stay in front.
std::string WindowTitle::Text(int64_t nowUs) const
{
    std::string title = setName_.empty() ? "Talvoro" : "Talvoro" + std::string(Dash) + setName_;
    if (!notice_.empty() && nowUs < noticeEndUs_)
        return title + Dash + notice_;
    if (paused_)
        return title + Say(Msg::TitlePaused) + (pressToGoOn_ ? Say(Msg::TitlePressToGoOn) : "");
    if (captured_)
        title += Say(Msg::TitleMouseCaptured);
    return title;
}

void WindowTitle::Update(int64_t nowUs)
{
    // Once emptied here, the notice no longer makes Tick call Update.
    if (nowUs >= noticeEndUs_)
        notice_.clear();
    const std::string title = Text(nowUs);
    if (window_ && title != shown_)
        SDL_SetWindowTitle(window_, title.c_str());
    shown_ = title;
}

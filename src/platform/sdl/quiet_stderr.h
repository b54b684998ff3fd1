// Keeps the audio libraries' own complaints off the player's terminal: while
// one of these lives, whatever is written to stderr is dropped. The game
// says in one line of its own what went wrong.
#pragma once

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;   // the real stderr, while it is replaced
};

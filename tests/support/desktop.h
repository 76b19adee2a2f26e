// A private X server, and the eyes and hands of the person in front of it.
#pragma once

#include "tests/support/process.h"

#include <cstdint>

struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib's macros would clash with the tests'

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The word that sends a command's windows here.
    std::string variable() const { return "DISPLAY=" + name_; }

    // Waits for the window with this title and gives it the keyboard. The calls below act on it.
    bool attach(const std::string& title);

    // The window as a Screen::look, for a picture of this size enlarged in its middle. 0 if the
    // window is gone, the pixels are not sharp squares, or the border is not black.
    std::uint64_t look(int width, int height) const;

    std::pair<int, int> size() const;
    void resize(int width, int height) const;
    void press(const std::vector<std::string>& keys) const; // named as xdotool names them
    void click_close() const;

private:
    Process server_;
    std::string name_;
    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};

// The real programs in real windows, held against what the replay says they show.
#include "tests/support/desktop.h"
#include "tests/support/screens.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>

namespace {

const fs::path bin = RELEASE_DIR "/bin";

// Runs the program once in the replay and keeps what a window should show: the size of the last
// picture, the looks in order, and the console text. A replay ends when the program waits for a
// key and none is left, so with no keys the last look is the screen of the first such wait.
struct Expected {
    Expected(const std::string& program, const std::string& keys) {
        const Replay replay(program, keys, sample_data, RELEASE_DIR);
        width = replay.last().width;
        height = replay.last().height;
        looks = replay.looks();
        console = replay.out;
    }
    int width, height;
    std::vector<std::uint64_t> looks;
    std::string console;
};

class Window : public testing::TestWithParam<std::string> {
protected:
    bool start(const std::string& name) {
        // A second start in one test destroys the Process held so far before it makes the new one.
        program.emplace(std::vector<std::string>{desktop.variable(), bin / name});
        return desktop.attach(name);
    }

    // Waits for any of the expected screens from `first` to `last`.
    bool shows(const Expected& expected, std::size_t first, std::size_t last) {
        // The two addresses serve as iterators, with one added so that the last screen is
        // included. A replay with too few screens makes at() throw.
        const std::set wanted(&expected.looks.at(first), &expected.looks.at(last) + 1);
        return eventually(
            [&] { return wanted.contains(desktop.look(expected.width, expected.height)); });
    }

    bool shows_last(const Expected& expected) {
        return shows(expected, expected.looks.size() - 1, expected.looks.size() - 1);
    }

    // Counts the screens after the key, to tell its effect from the show's own end.
    void expect_esc_ends(const Expected& expected) {
        desktop.press({"Escape"});
        std::set<std::uint64_t> seen;
        eventually([&] {
            seen.insert(desktop.look(expected.width, expected.height));
            return program->ended();
        });
        // A few more screens may still appear before the key takes effect; a show that ran on to
        // its own end would add many more.
        EXPECT_LE(seen.size(), 6U);
        EXPECT_EQ(program->status(), 0);
    }

    // Declared before the program, so that the program is destroyed first, while its desktop still
    // exists.
    Desktop desktop;
    std::optional<Process> program;
};

std::string program_name(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

using LessonWindow = Window;
TEST_P(LessonWindow, EachKeyTurnsOnePage) {
    const Expected expected(GetParam(), "     ");
    ASSERT_TRUE(start(GetParam()));
    for (std::size_t page = 0; page < 4; ++page) {
        ASSERT_TRUE(shows(expected, page, page)) << page;
        // Shift_L must count for nothing here. If it turned a page as well, the window would run
        // ahead of the loop.
        desktop.press({"Shift_L", "Return"});
    }
    ASSERT_TRUE(shows_last(expected));
    desktop.press({"space"});
    EXPECT_EQ(program->status(), 0);
}
INSTANTIATE_TEST_SUITE_P(, LessonWindow, testing::Values("tormak", "fennick"), program_name);

using PictureWindow = Window;
TEST_P(PictureWindow, LogsThenShowsThePictureUntilAKey) {
    const Expected expected(GetParam(), "");
    ASSERT_TRUE(start(GetParam()));
    EXPECT_EQ(program->out(), expected.console);
    ASSERT_TRUE(shows_last(expected));
    desktop.press({"x"});
    EXPECT_EQ(program->status(), 0);
}
INSTANTIATE_TEST_SUITE_P(, PictureWindow, testing::Values("hestor", "palvin"), program_name);

using ShowWindow = Window;
TEST_P(ShowWindow, RunsUntilEsc) {
    // Without keys the replay of lurvin would not end, so it is given 98 spaces and then Esc.
    const bool endless = GetParam() == "lurvin";
    const Expected expected(GetParam(), endless ? std::string(98, ' ') + esc : "");
    ASSERT_TRUE(start(GetParam()));
    // A running show has moved on by the time it is looked at, so any screen of this range will
    // do.
    ASSERT_TRUE(shows(expected, 8, expected.looks.size() - 1)); // past the title and its dots
    expect_esc_ends(expected);
}
INSTANTIATE_TEST_SUITE_P(, ShowWindow, testing::Values("brandel", "quorlin", "quorlex", "lurvin"),
                         program_name);

using SpinnerWindow = Window;
TEST_P(SpinnerWindow, IsSteeredUntilEsc) {
    const Expected unsteered(GetParam(), "");
    // Whenever "g" comes, the angles go on from 0 just as they do here.
    const Expected steered(GetParam(), "--=-g");
    ASSERT_TRUE(start(GetParam()));
    ASSERT_TRUE(shows(unsteered, 1, 1200));
    // These are the five keys of the steered replay. The pad's minus stands for the second "-",
    // which shows that both minus keys steer alike.
    desktop.press({"minus", "KP_Subtract", "equal", "minus", "g"});
    ASSERT_TRUE(shows(steered, 6, 1200));
    expect_esc_ends(steered);
}
INSTANTIATE_TEST_SUITE_P(, SpinnerWindow, testing::Values("welbrin", "dromel"), program_name);

// Esc ends welbrin while it still turns, as the test above shows. Once it has run its course and
// waits, it has to ignore Esc and the capital N.
TEST_F(Window, WelbrinRunsItsCourseAndOnlyNClosesIt) {
    const Expected expected("welbrin", "");
    ASSERT_TRUE(start("welbrin"));
    desktop.resize(640, 350);
    ASSERT_TRUE(shows_last(expected));
    desktop.press({"N", "Escape"});
    desktop.resize(700, 400); // it repaints only if it has outlived those keys
    ASSERT_TRUE(shows_last(expected));
    desktop.press({"n"});
    EXPECT_EQ(program->status(), 0);
}

TEST_F(Window, OpensAtAWholeMultipleAndRepaintsWhenResizedWhileWaiting) {
    const Expected expected("fennick", "");
    ASSERT_TRUE(start("fennick"));
    ASSERT_TRUE(shows_last(expected));
    EXPECT_EQ(desktop.size(), std::pair(1280, 960));
    // No key is pressed, so the repaint has to come from within the wait for one.
    desktop.resize(900, 520);
    EXPECT_TRUE(shows_last(expected));
}

TEST_F(Window, ClosingEndsAWaitOrAPause) {
    // The first program stands for a wait for a key, the second for a show that pauses between
    // pictures.
    for (const char* name : {"tormak", "lurvin"}) {
        ASSERT_TRUE(start(name));
        desktop.click_close();
        EXPECT_EQ(program->status(), 0) << name;
    }
}

TEST_F(Window, CtrlCWorksInTheTerminalAndInTheWindow) {
    ASSERT_TRUE(start("tormak"));
    // SIGINT ends the program with 128 + 2 = 130, the status a shell reports for it. The same keys
    // pressed in the window arrive as a key and give status 0.
    program->signal(SIGINT);
    EXPECT_EQ(program->status(), 128 + SIGINT);
    ASSERT_TRUE(start("lurvin"));
    desktop.press({"ctrl+c"});
    EXPECT_EQ(program->status(), 0);
}

TEST_F(Window, KeysArriveOnceEachWithCharacterAndScanCode) {
    // The graphics drivers never free their memory, which is not ours to report.
    Process probe(
        {desktop.variable(), "ASAN_OPTIONS=detect_leaks=0", BUILD_DIR "/tests/key_probe"});
    ASSERT_TRUE(desktop.attach("key_probe"));
    // Key 79 is the pad's 7, with or without Num Lock.
    desktop.press({"f", "F", "Control_L", "plus", "KP_Subtract", "space", "Return", "Up", "F1",
                   "ctrl+a", "79", "Num_Lock", "79", "Escape"});
    EXPECT_EQ(probe.status(), 0) << probe.err();
    // Each group is the scan code and then the character in hexadecimal, so 2166 is scan code 21
    // with "f", which is 66. Control_L and Num_Lock yield no group of their own, so 14 presses
    // give 12 groups.
    EXPECT_EQ(probe.out(), "2166 2146 0D2B 4A2D 3920 1C0D 4800 3B00 1E01 4700 4737 011B ");
}

TEST(NoDisplay, GivesOneLineAndStatus1) {
    for (const char* setting : {"DISPLAY=", "DISPLAY=:9999", "SDL_VIDEODRIVER=offscreen"}) {
        // WAYLAND_DISPLAY is removed so that a Wayland session cannot provide a display in place
        // of the one the setting takes away.
        Process program({"-u", "WAYLAND_DISPLAY", setting, bin / "fennick"});
        EXPECT_EQ(program.status(), 1) << setting;
        EXPECT_EQ(program.err(), "fennick: cannot open a window: there is no display\n");
    }
}

} // namespace

/*
 * Puts keys in the replay host's queue and checks what the keyboard functions take from it and do
 * with it. The queue outlives a test, so each test has to leave it empty for the next.
 */
#include "common/keyboard.h"
#include "platform/keys.h"
#include "tools/replay/replay_host.h"

#include <gtest/gtest.h>

namespace {

using State = std::array<float, 4>; // rd1, rd2, rd3, movez

TEST(Keyboard, EachPollActsOnOneKey) {
    const std::pair<char, State> cases[] = {
        {'=', {1, 2, 3, 1220}},  {'-', {1, 2, 3, 1180}}, {'f', {3, 2, 3, 1200}},
        {'h', {-1, 2, 3, 1200}}, {'t', {1, 4, 3, 1200}}, {'b', {1, 0, 3, 1200}},
        {'y', {1, 2, 5, 1200}},  {'v', {1, 2, 1, 1200}}, {'g', {0, 0, 0, 1200}},
        {'F', {1, 2, 3, 1200}},  {'+', {1, 2, 3, 1200}}, {'\xE6', {1, 2, 3, 1200}},
    };
    // All keys are queued before the first poll, so a poll that took two would put every later
    // case out of step. The letter g clears the three angles but leaves movez at 1200.
    for (const auto& one : cases)
        replay::type({&one.first, 1});
    for (const auto& [key, expected] : cases) {
        View view{.rd1 = 1, .rd2 = 2, .rd3 = 3};
        keyboard_input(view, "=-fhtbyvg");
        EXPECT_EQ((State{view.rd1, view.rd2, view.rd3, view.movez}), expected) << key;
    }
    EXPECT_EQ(kbhit(), 0);
}

TEST(Keyboard, AScanCodeIsNotTakenForACharacter) {
    View view;
    replay::press({0, '='});
    keyboard_input(view, "=");
    // A second poll, in case the scan code was left behind to be read as the next character.
    keyboard_input(view, "=");
    EXPECT_EQ(view.movez, 1200);
}

TEST(Keyboard, TheWaitDropsEveryOtherKey) {
    replay::type("N\x1bxnz");
    // Running out of keys would end this process with status 0, so the check runs in a child.
    EXPECT_EXIT((keyboard('n'), std::_Exit(getch())), testing::ExitedWithCode('z'), "");
    // The child emptied only its own copy of the queue, so the keys are still waiting here.
    while (poll_key() != 0) {
    }
}

} // namespace

// All that the platform asks of the machine it runs on. Two hosts implement it, and the linker
// picks one: the window (platform/window) and the replay (tools/replay).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

namespace host {

struct Color {
    std::uint8_t red, green, blue; // 0..255
    bool operator==(const Color&) const = default;
};

using Palette = std::array<Color, 256>;

struct Picture {
    int width, height;
    std::span<const std::uint8_t> pixels; // colour numbers, row by row from the top
    const Palette& palette;
};

struct Key {
    std::uint8_t character; // 0 for a key that has none, such as an arrow
    std::uint8_t scan_code; // the key's place on a PC keyboard
};

using Duration = std::chrono::microseconds;

// Shows the picture until the next one comes.
void show(const Picture& picture);

// Returns `length` after the previous wait ended, so drawing time does not slow an animation.
void let_pass(Duration length);

// Takes the oldest key that has been typed, if there is one.
std::optional<Key> take_key();

// Takes the oldest key, waiting for one if need be.
Key wait_for_key();

} // namespace host

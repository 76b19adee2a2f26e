// What a replay leaves behind.
#pragma once

#include "tests/support/process.h"

#include <cstdint>

// A 64-bit fingerprint of a row of numbers, the same on every machine.
struct Digest {
    std::uint64_t value = 0xcbf29ce484222325;
    void add(std::uint64_t number) { value = (value ^ number) * 0x100000001b3; }
};

struct Screen {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels; // colour numbers
    std::uint64_t look = 0;           // the digest of the pixels' colours, each as 0xRRGGBB
};

Screen read_screen(const fs::path& png);

// One finished run of a program on the replay host.
struct Replay {
    Replay(const std::string& program, const std::string& keys, const fs::path& data = sample_data,
           const fs::path& build = BUILD_DIR);

    Screen last() const { return read_screen(files.at(files.size() - 1)); }
    std::vector<std::uint64_t> looks() const;

    TempFolder folder;
    int status;
    std::string out, err;
    std::vector<fs::path> files; // in the order shown
};

inline const std::string esc = "\x1b";

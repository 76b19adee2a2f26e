/*
 * Runs a program on the replay host and reads back the indexed PNG files that it saved. Replay
 * waits for the run to finish before it lists the files, and looks then gives one digest for each.
 */
#include "tests/support/screens.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>

Screen read_screen(const fs::path& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // The pixel buffer has one byte a pixel, so only images with a palette are accepted.
    if (png_image_begin_read_from_file(&image, png.c_str()) == 0 ||
        image.format != PNG_FORMAT_RGB_COLORMAP)
        throw std::runtime_error(png.string() + " is no indexed PNG");

    Screen screen;
    screen.width = static_cast<int>(image.width);
    screen.height = static_cast<int>(image.height);
    screen.pixels.resize(std::size_t{image.width} * image.height);
    std::uint8_t palette[256][3] = {};
    if (png_image_finish_read(&image, nullptr, screen.pixels.data(), 0, palette) == 0)
        throw std::runtime_error(png.string() + ": " + image.message);

    // The digest is taken of real colours, so a changed palette alters it even when the colour
    // numbers stay the same.
    std::array<std::uint32_t, 256> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = palette[i][0] << 16 | palette[i][1] << 8 | palette[i][2];
    Digest digest;
    for (const std::uint8_t pixel : screen.pixels)
        digest.add(rgb[pixel]);
    screen.look = digest.value;
    return screen;
}

Replay::Replay(const std::string& program, const std::string& keys, const fs::path& data,
               const fs::path& build) {
    Process process({build / "replay" / program, folder.path, keys}, data);
    status = process.status();
    out = process.out();
    err = process.err();
    for (const auto& entry : fs::directory_iterator(folder.path))
        files.push_back(entry.path());
    // A folder is listed in no particular order; sorting by name restores the order shown.
    std::sort(files.begin(), files.end());
}

std::vector<std::uint64_t> Replay::looks() const {
    std::vector<std::uint64_t> looks;
    for (const fs::path& file : files)
        looks.push_back(read_screen(file).look);
    return looks;
}

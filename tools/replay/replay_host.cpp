/*
 * Stands in for a window by serving keys from a queue and writing pictures to numbered files. The
 * queue, the folder and the last picture saved are shared in one static record, which press and
 * save_screens_in fill before the program runs. Time passes at once.
 */
#include "tools/replay/replay_host.h"

#include "platform/fail.h"
#include "tools/replay/png_file.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

namespace {

struct Replay {
    std::deque<host::Key> keys;
    std::filesystem::path folder;
    int saved = 0;
    std::vector<std::uint8_t> last_pixels;
    host::Palette last_palette{};
};

Replay run;

} // namespace

void replay::save_screens_in(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        fail("Cannot make the folder " + folder.string() + ": " + error.message());
    run.folder = folder;
}

void replay::press(host::Key key) {
    run.keys.push_back(key);
}

void replay::type(std::string_view characters) {
    for (const char character : characters)
        press({static_cast<std::uint8_t>(character), 0});
}

void host::show(const Picture& picture) {
    if (run.folder.empty())
        return;
    // Both parts are compared because a change of palette alone alters what is seen.
    if (std::ranges::equal(picture.pixels, run.last_pixels) && picture.palette == run.last_palette)
        return;
    run.last_pixels.assign(picture.pixels.begin(), picture.pixels.end());
    run.last_palette = picture.palette;

    // Sized for the longest int, so numbers above 9999 still fit.
    char name[sizeof "-2147483648.png"];
    std::snprintf(name, sizeof name, "%04d.png", ++run.saved);
    write_png(run.folder / name, picture);
}

void host::let_pass(Duration /*length*/) {}

std::optional<host::Key> host::take_key() {
    if (run.keys.empty())
        return std::nullopt;
    const Key key = run.keys.front();
    run.keys.pop_front();
    return key;
}

host::Key host::wait_for_key() {
    const auto key = take_key();
    // Leaving through exit lets the registered handlers run, such as show_visible_page from
    // replay_main.cpp.
    if (!key)
        std::exit(0);
    return *key;
}

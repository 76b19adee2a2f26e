// Usage: make_sample_data FOLDER
// Writes the three object files and the eight pictures that data/ holds.
#include "platform/fail.h"
#include "tools/sample_data/engine.h"
#include "tools/sample_data/pictures.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace {

template <class Write>
void save(const std::filesystem::path& path, Write write) {
    std::ofstream file(path, std::ios::binary);
    write(file);
    // Flushing first brings out errors that buffered bytes would hide. A file that could not be
    // opened, as in a folder that does not exist, ends up here too.
    if (!file.flush())
        fail("Cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        fail("Usage: make_sample_data FOLDER");
    const std::filesystem::path folder = argv[1];

    // The first two files hold the same mesh without texels, so write_object gives them no texture
    // lines. Only the third has them.
    const std::pair<const char*, Mesh> objects[] = {
        {"engine._3d", engine()},
        {"engine3d.new", engine()},
        {"eng3dtxt.qmr", engine_with_panels()},
    };
    for (const auto& object : objects)
        save(folder / object.first, [&](std::ostream& file) { write_object(file, object.second); });

    const std::pair<const char*, Canvas> pictures[] = {
        {"rocket.bmp", rocket()}, {"moonface.bmp", moon_face()}, {"guyface.bmp", man_face()},
        {"cycle.bmp", bicycle()}, {"arches.bmp", arches()},      {"king.bmp", king()},
        {"lion.bmp", lion()},     {"zor_seal.bmp", seal()},
    };
    for (const auto& picture : pictures)
        save(folder / picture.first, [&](std::ostream& file) { picture.second.write_bmp(file); });
}

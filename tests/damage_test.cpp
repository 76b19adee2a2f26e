// Damages good files at random, and takes whatever is still accepted all the way to the screen.
// DAMAGE_SEED and DAMAGE_ROUNDS choose another or a longer run; a round tries one file.
#include "common/display.h"
#include "common/grey_display.h"
#include "common/lighting.h"
#include "common/wire_frame.h"
#include "platform/graphics.h"
#include "programs/brandel/flat_frame.h"
#include "programs/hestor/gouraud_picture.h"
#include "programs/quorlin/bmp_loader.h"
#include "programs/quorlin/textured_frame.h"
#include "tests/support/helpers.h"
#include "tests/support/process.h"

#include <iostream>
#include <random>

namespace {

// Small, so that damage often hits a line that matters.
const std::string pyramid = R"(Vertices: 4
X: 0, Y: -1, Z: 0
X: 1, Y: 1, Z: 0
X: -1, Y: 1, Z: 0
X: 0, Y: 0, Z: 1.5
Faces: 3
A: 0, B: 1, C: 3, 4
A: 1, B: 2, C: 3, 9
A: 2, B: 0, C: 3, 14
Textures: 3
F: 0, P: 107, Vertex: 0, U: 63, V: 0
F: 0, P: 107, Vertex: 1, U: 63, V: 63
F: 0, P: 107, Vertex: 3, U: 0, V: 31
)";

// The fallback applies only when the variable is unset; a value has to begin with a number, or
// std::stoi throws.
int setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::stoi(text) : otherwise;
}

class Damage : public testing::Test {
protected:
    // Gives 0 to limit - 1. The limit must not be 0, which is why the callers stop as soon as a
    // file is empty.
    std::size_t below(std::size_t limit) { return random() % limit; }

    // Needs `at` inside the file. Cuts the file there, drops up to 39 bytes, or inserts a stretch
    // of up to 60 bytes as many as 89 times; the other half of the draws overwrite a single byte.
    void damage_bytes(std::string& file, std::size_t at) {
        switch (below(6)) {
        case 0:
            return file.resize(at);
        case 1:
            file.erase(at, below(40));
            return;
        case 2:
            file.insert(at, repeated(file.substr(below(file.size()), 60), int(below(90))));
            return;
        default:
            // Half of these bytes stay below 70, where the digits, the comma, the colon and the
            // line ends lie, so they often still look like part of a line.
            file[at] = static_cast<char>(below(2) ? below(70) : random());
        }
    }

    std::string damaged_text(std::string file) {
        // Several of these sit at limits: 60 and 61 around TextureRecords::capacity, 319 and 320
        // around max_vertices, 575 at max_faces, 32767 and -32768 at the ends of std::int16_t.
        // 1e38 is a finite float whose square is not.
        static const char* const numbers[] = {"0",
                                              "-1",
                                              "2",
                                              "60",
                                              "61",
                                              "101",
                                              "109",
                                              "319",
                                              "320",
                                              "575",
                                              "32767",
                                              "-32768",
                                              "65536",
                                              "0x7fff",
                                              "1e38",
                                              "-3e38",
                                              "1e-45",
                                              "1e-20",
                                              "1e19",
                                              "nan",
                                              "inf",
                                              "",
                                              "99999999999999999999"};
        for (std::size_t blows = 1 + below(4); blows > 0 && !file.empty(); --blows) {
            const std::size_t at = below(file.size());
            // The place may fall inside a number, and then its first digits stay: hitting the 3 of
            // "63" with "-1" leaves "6-1".
            const std::size_t start = file.find_first_of("-0123456789", at);
            // Two blows in three replace a number, up to the next comma or line end. With no
            // number ahead there is nothing to replace, so the bytes are damaged instead.
            if (start == std::string::npos || below(3) == 0)
                damage_bytes(file, at);
            else
                file.replace(start, file.find_first_of(",\n", start) - start,
                             numbers[below(std::size(numbers))]);
        }
        return file;
    }

    std::string damaged_picture(std::string file) {
        // Three blows in four land in the first 34 bytes, where the header fields are, because
        // damage among the pixels seldom changes how a file is read. The minimum keeps the place
        // inside a file that an earlier blow has cut shorter.
        for (std::size_t blows = 1 + below(3); blows > 0 && !file.empty(); --blows)
            damage_bytes(file,
                         below(below(4) ? std::min<std::size_t>(34, file.size()) : file.size()));
        return file;
    }

    View any_view() {
        View view{.rd1 = 175, .rd2 = float(below(360)), .rd3 = 70};
        rotation(view);
        return view;
    }

    void draw_textured(const TexturedScene& scene) {
        start_two_page_display();
        // Frame 2 is the one that still draws the texture maps beside the picture but no longer
        // shows the progress dots.
        draw_textured_frame(tall_band, scene, any_view(), 2, below(2) != 0);
    }

    void draw_every_way(const TexturedScene& scene) {
        draw_textured(scene);
        draw_flat_frame(tall_band, scene.object, any_view(), 2);

        View near = any_view();
        // Gives -100 to 280 in steps of 20. It is changed after the rotation, which depends on the
        // angles.
        near.movez = 20 * float(below(20)) - 100; // steered through the eye
        for (const FlatFace& face : project_faces(scene.object, near, {300, 320, 172}))
            drawpoly(4, outline_of(face).data());

        start_grey_display();
        draw_gouraud_picture(low_band, scene.object,
                             light_vertices(scene.object, set_up_light(), '\n'));
    }

    // try_one damages a file, reads it and draws it.
    template <class TryOne>
    void run_rounds(const std::string& file_name, TryOne try_one) {
        const int rounds = setting("DAMAGE_ROUNDS", 400);
        int refused = 0;
        for (int round = 0; round < rounds; ++round) {
            std::string refusal;
            // The refusal is caught inside console_of, so the log of a refused round is kept and
            // searched too. A number that is not finite shows up there as soon as it is printed.
            const std::string log = console_of([&] { refusal = refusal_of(try_one); });
            ASSERT_TRUE(log.find("nan") == log.npos && log.find("inf") == log.npos) << round;
            if (refusal.empty())
                continue;
            ++refused;
            // A failed assertion leaves the loop at once and names the round. All rounds draw on
            // one random sequence, so repeating that round takes the same seed and the rounds
            // before it.
            ASSERT_NE(refusal.find(file_name), refusal.npos) << round << ": " << refusal;
            ASSERT_EQ(refusal.find('\n'), refusal.npos) << round << ": " << refusal;
        }
        std::cout << rounds - refused << " drawn, " << refused << " refused\n";
        // Otherwise the damage is too mild or too wild to show anything.
        EXPECT_GT(refused, rounds / 10);
        // With 400 rounds, 41 to 359 refusals pass.
        EXPECT_LT(refused, rounds * 9 / 10);
    }

    // Each test gets a new fixture and so starts from the seed again, whichever tests ran before
    // it.
    std::mt19937 random{static_cast<unsigned>(setting("DAMAGE_SEED", 2026))};
    Band50 tall_band;
    Band10 low_band;
};

TEST_F(Damage, AnObjectFileGivesAPictureOrOneLine) {
    const std::string engine = read_file(sample_data / textured_object_file.name);
    run_rounds(textured_object_file.name, [&] {
        TexturedScene scene;
        // Seven rounds in eight damage the small pyramid. The scene is new each time, so no
        // records are left from an earlier file, and the last argument supplies the limits and the
        // name looked for in a refusal.
        scene.object = object_from(damaged_text(below(8) ? pyramid : engine),
                                   texture_line_reader(scene.records), textured_object_file);
        draw_every_way(scene);
    });
}

TEST_F(Damage, ABmpFileGivesAPictureOrOneLine) {
    const std::string lion = read_file(sample_data / "lion.bmp");
    TexturedScene scene;
    // Read once and left undamaged: its face 0 shows pattern 107, the map that draw_bmp7 fills, so
    // an accepted picture reaches the screen unless the swap is on.
    console_of([&] { scene.object = object_from(pyramid, texture_line_reader(scene.records)); });
    run_rounds("lion.bmp", [&] {
        std::istringstream bytes(damaged_picture(lion));
        draw_bmp7(read_bmp(bytes, "lion.bmp"), scene.maps);
        draw_textured(scene);
    });
}

} // namespace

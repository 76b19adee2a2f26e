// The ten programs from start to end, on the replay host.
#include "tests/support/screens.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One expected run: the keys to feed in, how many screens must be saved, and one fingerprint for
// all output. In the table, 8 + 56 for quorlin means the title with its seven dots, then 56
// frames.
struct Recording {
    std::string program, keys;
    std::size_t screens;
    std::uint64_t digest; // of the console log and every screen
};

// After a change that is meant to alter a screen: look at it, run tools/make_gallery, and enter the
// new digest here.
const Recording recordings[] = {
    {"lurvin", std::string(100, 'x') + esc, 102, 0xdf2af2b0b11320ff},
    {"dromel", "==ffhtbbyvvF+g--", 1279, 0x8deb8bbc2da6cc35},
    {"welbrin", "==ffhtbbyvvF+g--", 1281, 0xc28fd72c0be68cb2},
    {"fennick", "     ", 43, 0xf166de996b591534},
    {"tormak", "     ", 28, 0x3548ccfc0c8a057b},
    {"brandel", "", 8 + 53, 0x8c23658de11ce138},
    {"palvin", " ", 28, 0xeafa0a7fb501f302},
    {"hestor", " ", 31, 0xc768395e22afec0f},
    {"quorlin", "", 8 + 56, 0xaa39ee14dc5f2d3b},
    {"quorlex", "", 8 + 56, 0xd5d11111cbba16d},
};

using WholeRun = testing::TestWithParam<Recording>;
// The digest depends on order, so the console bytes must go in before the looks, and the looks in
// the order shown. The count is checked apart from the digest, so a failure tells a missing screen
// from a changed one.
TEST_P(WholeRun, ShowsWhatWasRecorded) {
    const Replay run(GetParam().program, GetParam().keys);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.files.size(), GetParam().screens);
    Digest digest;
    // The cast keeps bytes above 127 from being sign-extended to 64 bits where char is signed,
    // which would make the digest differ between machines.
    for (const char character : run.out)
        digest.add(static_cast<unsigned char>(character));
    for (const std::uint64_t look : run.looks())
        digest.add(look);
    EXPECT_EQ(digest.value, GetParam().digest) << "now 0x" << std::hex << digest.value;
}
// Each case is named after its program, so a program may stand in the table only once and its name
// must be a valid test name.
INSTANTIATE_TEST_SUITE_P(, WholeRun, testing::ValuesIn(recordings),
                         [](const auto& info) { return info.param.program; });

// The exact number of screens shows at which point a program reads its keys. With quorlin's three
// keys a band, an ESC in third place stops it at 2 screens, while one in fourth place is read a
// band later, after 3.
TEST(Programs, KeysEndTheShowsAtTheirMoment) {
    const struct {
        std::string program, keys;
        std::size_t screens;
    } cases[] = {
        {"lurvin", esc, 2},                         // the fans and the first pattern
        {"lurvin", "xx" + esc, 4},                  // one key a pattern
        {"brandel", "x", 8},                        // the title and its seven dots
        {"quorlin", "xx" + esc, 2},                 // three keys a band: the title and one dot
        {"quorlin", "xxx" + esc, 3},                // read after the second band
        {"quorlex", std::string(21, 'x') + esc, 9}, // during frame 2, so frame 1 was shown
        {"welbrin", esc, 1},                        // the empty page
        {"welbrin", "xx" + esc, 3},                 // and two frames
        {"dromel", "xx" + esc, 2},
        {"tormak", "  ", 3}, // the replay ends when a wait finds no key
    };
    for (const auto& [program, keys, screens] : cases) {
        const Replay run(program, keys);
        EXPECT_EQ(run.status, 0) << program << run.err;
        EXPECT_EQ(run.files.size(), screens) << program << ' ' << keys;
    }
}

// Both runs get two keys, so the screens compared come after input of equal length. The comparison
// must come out true for welbrin and false for dromel.
TEST(Programs, OnlyWelbrinTurnsOnYAndV) {
    for (const std::string program : {"welbrin", "dromel"})
        EXPECT_EQ(Replay(program, "y" + esc).last().look != Replay(program, "x" + esc).last().look,
                  program == "welbrin");
}

// A minus key is sent for each of 75 steps. The bound is a minimum because welbrin also saves its
// empty page: in the table above, two keys and ESC give it 3 screens but dromel 2.
TEST(Programs, TheSpinnersSurviveAFlightThroughTheEye) {
    for (const char* program : {"welbrin", "dromel"}) {
        const Replay run(program, std::string(75, '-') + esc);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_GE(run.files.size(), 75U);
    }
}

// A turn takes 12 frames, so frames a turn apart differ much only if one of them is swapped.
TEST(Programs, TheLionGivesWayInEachProgramsOwnWindow) {
    // Frame numbers count from 1. The three frames of a case lie 12 apart, such as 19, 31 and 43
    // for quorlex, so the object stands at the same angle in each.
    const struct {
        const char* program;
        int unswapped, swapped, unswapped_again;
    } cases[] = {{"quorlin", 1, 13, 25}, {"quorlex", 31 - 12, 31, 31 + 12}};
    for (const auto& one : cases) {
        const Replay run(one.program, "");
        // The title and its dots fill files 0 to 7, so frame 1 is file 8, hence 7 + frame. The
        // pixels hold colour numbers, which is why the sky can be counted as 11.
        const auto sky_pixels = [&](int frame) { // the bicycle has a light cyan sky
            return std::ranges::count(read_screen(run.files.at(7 + frame)).pixels, 11);
        };
        // The swapped frame must beat both its neighbours by more than 1000 pixels, which shows
        // that the swap begins and also ends again.
        EXPECT_GT(sky_pixels(one.swapped), sky_pixels(one.unswapped) + 1000) << one.program;
        EXPECT_GT(sky_pixels(one.swapped), sky_pixels(one.unswapped_again) + 1000) << one.program;
    }
}

// Gives each test its own copy of the sample data, so a test can delete or spoil files without
// touching the originals or another test.
class OwnFiles : public testing::Test {
protected:
    // The folder in data exists by now although it is declared last, since members are constructed
    // before this body runs.
    OwnFiles() { fs::copy(sample_data, data.path); }

    // A refusal means status 1, exactly this one line on the error stream, and no screen saved
    // before the program gave up.
    void expect_refusal(const std::string& program, const std::string& line) {
        const Replay run(program, "", data.path);
        EXPECT_EQ(run.status, 1) << program;
        EXPECT_EQ(run.err, line + '\n');
        EXPECT_TRUE(run.files.empty()) << program;
    }

    // Which object file a program opens, and the face limit that its message must name.
    struct Reader {
        std::string program, file;
        int max_faces;
    };
    const Reader readers[8] = {
        {"brandel", "engine._3d", 1000},  {"tormak", "engine._3d", 600},
        {"welbrin", "engine._3d", 1000},  {"dromel", "engine._3d", 600},
        {"hestor", "engine3d.new", 600},  {"palvin", "engine3d.new", 600},
        {"quorlin", "eng3dtxt.qmr", 575}, {"quorlex", "eng3dtxt.qmr", 575},
    };
    TempFolder data;
};

TEST_F(OwnFiles, ABadObjectFileGivesOneLineAndNoPicture) {
    for (const auto& [program, file, max_faces] : readers) {
        // The same path is in turn missing, a folder and a bad file. Some programs share a file,
        // so this may remove what the previous round left there; the empty folder must likewise go
        // before a file can take its name.
        fs::remove(data.path / file);
        expect_refusal(program, file + ": cannot be opened: No such file or directory");
        fs::create_directory(data.path / file);
        expect_refusal(program, file + ": cannot be read: Is a directory");
        fs::remove(data.path / file);
        write_file(data.path / file, "\nFaces: 1001\n");
        expect_refusal(program, file + ", line 2: a count of 1001 faces is above the limit of " +
                                    std::to_string(max_faces));
    }
}

TEST_F(OwnFiles, AnEmptyObjectFileRuns) {
    for (const Reader& reader : readers) {
        write_file(data.path / reader.file, "");
        // tormak gets the five spaces of its recorded run; the others run without keys.
        const Replay run(reader.program, reader.program == "tormak" ? "     " : "", data.path);
        EXPECT_EQ(run.status, 0) << reader.program << run.err;
        EXPECT_FALSE(run.files.empty());
    }
}

// Picture errors belong to the console log, so the error stream must stay empty although the
// status is 1. king.bmp is still missing in the second run, but quorlex stops at map 4 and never
// reports it.
TEST_F(OwnFiles, ABadPictureEndsTheLogWithItsLine) {
    fs::remove(data.path / "king.bmp");
    const Replay missing("quorlin", "", data.path);
    write_file(data.path / "cycle.bmp", "no picture");
    const Replay wrong("quorlex", "", data.path);

    EXPECT_TRUE(missing.out.ends_with("Loading Texture Map #6 : \nError opening file king.bmp.\n"));
    EXPECT_TRUE(
        wrong.out.ends_with("Loading Texture Map #4 : \ncycle.bmp is not a bitmap file.\n"));
    for (const Replay* run : {&missing, &wrong}) {
        EXPECT_EQ(run->status, 1);
        EXPECT_EQ(run->err, "");
        EXPECT_TRUE(run->files.empty());
    }
}

TEST(ReplayCommand, ADashSavesNothingAndAnUnwritableFolderFails) {
    const TempFolder here;
    EXPECT_EQ(Process({BUILD_DIR "/replay/lurvin", "-", esc}, here.path).status(), 0);
    EXPECT_TRUE(fs::is_empty(here.path));
    // A folder already stands where a screen's file should go, so saving fails even for a user
    // whom permissions would not stop.
    fs::create_directories(here.path / "out/0001.png");
    EXPECT_EQ(Process({BUILD_DIR "/replay/lurvin", "out", esc}, here.path).status(), 1);
}

} // namespace

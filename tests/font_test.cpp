// The texts stand at fixed places, which only works while the fonts keep within these limits.
#include "platform/font.h"
#include "tests/support/helpers.h"

#include <algorithm>

namespace {

// Sets a text in memory as the set of its inked dots, so that it can be measured without a screen.
// The place x, y shifts the dots but is not part of the width, which adds up the advances, spaces
// included.
struct Text {
    Text(int font, int size, std::string_view text, int x = 0, int y = 0) {
        for (const char character : text) {
            const Glyph& glyph = typeface_of(font, size).glyph(character);
            for (const Ink dot : glyph.ink) {
                ink.emplace(x + width + dot.x, y + dot.y);
                top = std::min(top, y + dot.y);
                bottom = std::max(bottom, y + dot.y);
            }
            width += glyph.advance;
        }
    }
    // The set is ordered by column first, so its ends are the outermost columns. The text must
    // have some ink.
    int left() const { return ink.begin()->first; }
    int right() const { return ink.rbegin()->first; }

    PixelSet ink;
    // Impossible rows, so that the first dot replaces both.
    int width = 0, top = 999, bottom = -1;
};

TEST(Fonts, EveryCharacterHasItsOwnShapeWithinTheRowsAllowed) {
    constexpr struct {
        int font, size, top, bottom;
    } limits[] = {{0, 1, 0, 7},  {2, 4, 2, 10}, {2, 5, 0, 15}, {2, 6, 0, 15}, {3, 1, 0, 18},
                  {3, 2, 0, 21}, {3, 3, 0, 21}, {3, 4, 0, 39}, {5, 2, 0, 9}};
    for (const auto& limit : limits) {
        // Starts with the empty shape, so a character without ink fails just like one that repeats
        // another. The space is outside the range tested.
        std::set<PixelSet> shapes{{}};
        for (char character = '!'; character <= '~'; ++character) {
            SCOPED_TRACE(testing::Message() << limit.font << ',' << limit.size << ' ' << character);
            const Text text(limit.font, limit.size, {&character, 1});
            EXPECT_TRUE(shapes.insert(text.ink).second);
            EXPECT_GE(text.top, limit.top);
            EXPECT_LE(text.bottom, limit.bottom);
        }
    }
    // Capitals stay two rows above the limit of 10, which leaves room for descenders.
    EXPECT_EQ(Text(2, 4, "ABCDEFGHIJKLMNOPQRSTUVWXYZ").bottom, 8);
}

TEST(Fonts, TheLongestTextsFit) {
    EXPECT_LE(Text(2, 4, "Texture Map 1").width, 77);
    // The heading of tormak starts at column 60, so at 530 wide it ends by column 590 of 640.
    EXPECT_NEAR(Text(2, 6, "Z-BUFFER PROCESSING FOR VISIBLE SURFACE DETERMINATION").width, 520, 10);
    EXPECT_LE(Text(3, 1, "3-  Z-BUFFER PROCESSING FOR VISIBLE SURFACE DETERMINATION").width, 610);
    EXPECT_LE(Text(3, 3, "3D GRAPHICS PROCESSING DEMONSTRATION").width, 570);
    EXPECT_LE(Text(3, 3, "During Polygon Filling Spans  .  .  .").width, 465);
    EXPECT_LE(
        Text(5, 2, "LAMBERT'S LAW INTENSITY USING VERTEX NORMALS AND LIGHT SOURCE VECTOR").width,
        575);
}

// A theta is drawn as an O with a hyphen over it, and the hyphen is placed by a run of spaces in a
// second text. The bar has to span exactly the columns of the O; the doubled row avoids halves, as
// an O in rows 2 to 8 needs its bar in row 5.
TEST(Fonts, TheBarOfTheThetaCrossesTheO) {
    const Text o(2, 4, "O", Text(2, 4, "I = A + B*COS(").width);
    const Text bar(2, 4, "              - ", -2);
    EXPECT_EQ(bar.left(), o.left());
    EXPECT_EQ(bar.right(), o.right());
    EXPECT_EQ(2 * bar.top, o.top + o.bottom);
}

TEST(Fonts, TheCopyrightSignIsCentred) {
    const Text o(3, 4, "O");
    // The shift of 4, 4 is that of welbrin's credit, with the O at 121, 1 and the c at 125, 5.
    // Sums within 2 put the centres within one dot of each other.
    const Text c(3, 2, "c", 4, 4);
    EXPECT_NEAR(c.left() + c.right(), o.left() + o.right(), 2);
    EXPECT_NEAR(c.top + c.bottom, o.top + o.bottom, 2);
    EXPECT_TRUE(std::ranges::none_of(c.ink, [&](auto dot) { return o.ink.contains(dot); }));
}

} // namespace

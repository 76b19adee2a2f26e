#include "platform/stroke_font.h"

#include "platform/line_walk.h"
#include "platform/strokes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

constexpr double design_cap_height = 12;
constexpr double design_descent = 4;
constexpr int tiny_cap_height = 6;
constexpr int largest_glyph = 64; // pixels, either way

struct Node {
    char approach; // 'm', 'h', 'v', or ' ' for a straight line
    double x, y;
};

struct Pixel {
    int x, y;
    bool operator==(const Pixel&) const = default;
};

using Pixels = std::vector<Pixel>;

std::vector<Node> parse(std::string_view strokes) {
    std::vector<Node> nodes;
    std::istringstream text{std::string(strokes)};
    for (char comma = 0; (text >> std::ws).good();) {
        Node node{nodes.empty() ? 'm' : ' ', 0, 0};
        if (std::isalpha(text.peek()))
            text >> node.approach;
        text >> node.x >> comma >> node.y;
        nodes.push_back(node);
    }
    return nodes;
}

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

// Maps one character's design units to pixels.
class Grid {
public:
    Grid(const std::vector<Node>& nodes, const StrokeMetrics& metrics) : metrics_(metrics) {
        for (const Node& node : nodes)
            design_width_ = std::max(design_width_, node.x);
        // A point on the centre line needs a centre pixel.
        const bool centred = std::ranges::any_of(
            nodes, [&](const Node& node) { return 2 * node.x == design_width_; });
        const double exact = design_width_ * metrics.stretch;
        width_ = std::min(centred ? 2 * nearest(exact / 2) : nearest(exact), metrics.widest);
    }

    int width() const { return width_; }

    Pixel fit(const Node& node) const {
        const int y = row(node.y);
        return {column(node.x) + lean(y), y};
    }

private:
    // Each half is measured from its own side, so that both round alike.
    int column(double x) const {
        if (width_ == 0)
            return 0;
        const double scale = width_ / design_width_;
        return 2 * x <= design_width_ ? nearest(x * scale)
                                      : width_ - nearest((design_width_ - x) * scale);
    }

    int row(double y) const {
        const double scale =
            y >= 0 ? metrics_.cap_height / design_cap_height : metrics_.descent / design_descent;
        return std::max(0, metrics_.top + metrics_.cap_height - nearest(y * scale));
    }

    // The slanted face moves right by one pixel in three rows.
    int lean(int row) const {
        const int height = metrics_.top + metrics_.cap_height - row;
        return metrics_.slanted ? std::max(0, (height + 1) / 3) : 0;
    }

    StrokeMetrics metrics_;
    double design_width_ = 0;
    int width_ = 0;
};

void add_line(Pixels& path, Pixel from, Pixel to) {
    if (from.y > to.y)
        std::swap(from, to); // always downward, so that the two sides of a "V" mirror each other
    walk_line(from.x, from.y, to.x, to.y, largest_glyph, largest_glyph, [&](int x, int y) {
        path.push_back({x, y});
    });
}

// A quarter ellipse that is upright at `side` and level at `crown`. Each step goes to the
// neighbouring pixel that lies nearest to the true curve.
void add_quarter(Pixels& path, Pixel side, Pixel crown) {
    const int a = std::abs(side.x - crown.x);
    const int b = std::abs(side.y - crown.y);
    if (a == 0 || b == 0)
        return add_line(path, side, crown);
    const auto off_curve = [&](Pixel p) {
        const double x = double(p.x) / a;
        const double y = double(p.y) / b;
        return std::abs(x * x + y * y - 1) / (std::hypot(x / a, y / b) + 1e-9);
    };
    for (Pixel p{a, 0};;) { // measured from the centre
        path.push_back(
            {crown.x + (side.x < crown.x ? -p.x : p.x), side.y + (crown.y < side.y ? -p.y : p.y)});
        if (p == Pixel{0, b})
            return;
        const Pixel diagonal{std::max(p.x - 1, 0), std::min(p.y + 1, b)};
        Pixel next = diagonal;
        for (const Pixel straight : {Pixel{p.x, diagonal.y}, Pixel{diagonal.x, p.y}})
            if (straight != p && off_curve(straight) < off_curve(next))
                next = straight;
        p = next;
    }
}

Pixels trace(const std::vector<Node>& nodes, const Grid& grid) {
    Pixels path;
    Pixel from{};
    for (const Node& node : nodes) {
        const Pixel to = grid.fit(node);
        if (node.approach == 'h')
            add_quarter(path, to, from);
        else if (node.approach == 'v')
            add_quarter(path, from, to);
        else
            add_line(path, node.approach == 'm' ? to : from, to);
        from = to;
    }
    return path;
}

Glyph make_glyph(char character, const StrokeMetrics& metrics) {
    // Slanted capitals and digits are wide enough for the full shapes, which take the lean better.
    const bool tall = std::isupper(character) || std::isdigit(character);
    const bool tiny = metrics.cap_height <= tiny_cap_height && !(metrics.slanted && tall);
    const auto nodes = parse(strokes_of(character, tiny));
    const Grid grid(nodes, metrics);
    const int left_gap = metrics.gap / 2;

    std::set<std::pair<int, int>> inked;
    for (const Pixel p : trace(nodes, grid))
        for (int down = 0; down < metrics.pen; ++down)
            for (int right = 0; right < metrics.pen; ++right)
                inked.emplace(left_gap + p.x + right, p.y + down);

    Glyph glyph{.ink = {}, .advance = grid.width() + metrics.pen + metrics.gap};
    for (const auto& [x, y] : inked)
        glyph.ink.push_back({static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)});
    return glyph;
}

} // namespace

Typeface stroked_typeface(const StrokeMetrics& metrics) {
    Typeface typeface;
    typeface.glyphs[0].advance = metrics.blank;
    for (int i = 1; i < printable_count; ++i)
        typeface.glyphs[i] = make_glyph(static_cast<char>(' ' + i), metrics);
    return typeface;
}

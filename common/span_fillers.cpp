/*
 * Colours triangles by passing their corners, with zero, one or two channels beside the depth, to
 * the shared scan conversion along with a rule that makes a colour from a pixel's channels. The
 * fillers meet in fill(), which first drops a triangle that misses the band. The textured one
 * looks at the pattern first and leaves plain colours to the flat one.
 */
#include "common/span_fillers.h"

#include "common/colors.h"
#include "common/scan_conversion.h"

#include <algorithm>

namespace {

constexpr int last_solid_pattern = 100;
constexpr int map1_pattern = 101;
constexpr int map1_background = light_green; // for its black texels; no other pattern does this

scan::Point<0> scan_point(const point3d& p) {
    return {p.x, p.y, float(p.z), {}};
}

scan::Point<1> scan_point(const point4d& p) {
    return {p.x, p.y, float(p.z), {p.intensity}};
}

scan::Point<2> scan_point(const point6d& p) {
    return {p.x, p.y, float(p.z), {p.u, p.v}};
}

template <class Band, class Corner, class ColorOf>
void fill(Band& band, int isection, const std::array<Corner, 3>& corners, ColorOf color_of) {
    if (scan::reaches_band<Band>(isection, corners))
        scan::fill_triangle(band, isection, scan_point(corners[0]), scan_point(corners[1]),
                            scan_point(corners[2]), color_of);
}

} // namespace

void polyfill_zor(Band50& band, int isection, const std::array<point3d, 3>& triangle, int ipen) {
    fill(band, isection, triangle, [ipen](scan::Channels<0>) { return ipen; });
}

void polyfill_zor(Band10& band, int isection, const std::array<point3d, 3>& triangle, int ipen) {
    fill(band, isection, triangle, [ipen](scan::Channels<0>) { return ipen; });
}

void polyfill_zor_interpolated(Band10& band, int isection,
                               const std::array<point4d, 3>& tri4d_face) {
    fill(band, isection, tri4d_face, [](scan::Channels<1> intensity) { return intensity[0]; });
}

void polyfill_zor_linear_texturemap(Band50& band, int isection,
                                    const std::array<point6d, 3>& tri6d_face,
                                    const TextureMaps& maps) {
    // When corners tie for the smallest y, the first in the array decides: with y of 40, 12, 12
    // and patterns 5, 103, 7 the triangle gets 103.
    const int pattern = std::ranges::min(tri6d_face, {}, &point6d::y).pattern;
    if (pattern <= last_solid_pattern) {
        const auto plain = [&](int k) {
            return point3d{tri6d_face[k].x, tri6d_face[k].y, tri6d_face[k].z};
        };
        return polyfill_zor(band, isection, {plain(0), plain(1), plain(2)}, pattern);
    }

    const int number = pattern - last_solid_pattern;
    // Pattern 108 gives map 8. A higher one falls back to map 1, since 109 would index past the
    // eight maps.
    const TextureMap& map = maps.texture_map(number <= TextureMaps::count ? number : 1);
    const int background = pattern == map1_pattern ? map1_background : 0;
    fill(band, isection, tri6d_face, [&](scan::Channels<2> uv) {
        // Beyond the picture its edge repeats.
        const int u_now = std::clamp(uv[0], 0, maps.map_height - 1);
        // With a width of 64, column 70 reads 63 and -2 reads 0. The size must lie between 1 and
        // texture_size, or the clamped index could leave the array.
        const int v_now = std::clamp(uv[1], 0, maps.map_width - 1);
        const int texel = map[u_now][v_now];
        return texel == 0 ? background : texel;
    });
}

// A 64 x 64 picture in the 16 default colours, and the few shapes that it is painted with.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>

class Canvas {
public:
    static constexpr int size = 64;

    struct Spot {
        double x, y; // (0, 0) is the centre of the top left pixel
    };

    explicit Canvas(int background);

    void box(int left, int top, int right, int bottom, int color);
    void ellipse(Spot centre, double across, double down, int color);
    void disc(Spot centre, double radius, int color) { ellipse(centre, radius, radius, color); }
    void polygon(std::initializer_list<Spot> corners, int color);
    void stroke(std::initializer_list<Spot> points, double width, int color);

    // Replaces the right half with the mirror image of the left.
    void mirror();

    void write_bmp(std::ostream& file) const;

private:
    template <class Inside>
    void paint(int color, Inside inside);

    std::array<std::array<std::uint8_t, size>, size> pixels_{};
};

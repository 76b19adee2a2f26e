/*
 * Describes the picture to libpng's simplified interface as 8-bit indexes with an RGB colour map
 * and has it write the file in one call.
 */
#include "tools/replay/png_file.h"

#include "platform/fail.h"

#include <png.h>

void write_png(const std::filesystem::path& path, const host::Picture& picture) {
    static_assert(sizeof(host::Color) == 3, "the palette is handed over as it lies in memory");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.flags = PNG_IMAGE_FLAG_FAST;
    image.colormap_entries = picture.palette.size();
    // A row stride of 0 tells libpng that the rows lie packed, one after another.
    if (png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0,
                                picture.palette.data()) == 0)
        fail("Cannot write " + path.string() + ": " + image.message);
}

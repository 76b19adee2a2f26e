// hestor: Gouraud shading. Lambert's law lights the vertices and the filler blends between them,
// so flat faces look like one curved surface.
#include "common/captions.h"
#include "common/grey_display.h"
#include "common/lighting.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "programs/hestor/gouraud_picture.h"

namespace {

constexpr TextStyle title_style{full_white, sans_font, 3};

constexpr Caption title[] = {
    {60, 30, title_style, "Z-Buffer Processing  with"},
    {60, 52, title_style, "Lighting Intensity Variation"},
    {60, 74, title_style, "During Polygon Filling Spans  .  .  ."},
};

} // namespace

int main() {
    const Object object = load_object(hestor_object_file);
    const float3d light_source_normal = set_up_light();
    const auto vertex_intensity = light_vertices(object, light_source_normal, '\n');

    start_grey_display();
    draw_captions(title);

    Band10 band;
    draw_gouraud_picture(band, object, vertex_intensity);

    getch();
    restorecrtmode();
}

// ICON_KUMO: the window icon, a little cloud.
#include "art/colour.h"
#include "art/interface/pieces.h"
#include "art/interface/sheets.h"
#include "art/palette.h"

namespace interface_art {

// Draws a smiling cloud over a dithered sky. The cloud is built on its own canvas, where white is
// empty, so its shading and outline follow the cloud and not the gradient.
void draw_kumo(Canvas& icon) {
    dithered_gradient(icon, 0, 0, 32, 32, {palette::sea_light, Rgb{152, 200, 248}, Rgb{200, 228, 252}});
    Canvas cloud(32, 32);
    const double puffs[][3] = {{9, 19, 6.5}, {16, 13, 8}, {23, 17, 6.5}, {16, 21, 7}, {5, 23, 3.5}, {27, 23, 3.5}};
    for (auto& p : puffs) disc(cloud, p[0], p[1], p[2], near_white);
    cloud.fill_rect(5, 21, 23, 6, near_white);
    // Shades cloud pixels below row 23, and from row 13 down those with nothing two rows beneath
    // them. Testing y > 23 first keeps y + 2 inside the canvas.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!is_white(cloud.get(x, y)) && (y > 23 || (is_white(cloud.get(x, y + 2)) && y > 12)))
                cloud.set(x, y, palette::snow_shade);
    outline_shapes(cloud, Rgb{88, 112, 168});
    icon.paste(cloud, 0, 0, 32, 32, 0, 0);
    icon.fill_rect(11, 17, 2, 3, palette::outline);  // eyes
    icon.fill_rect(19, 17, 2, 3, palette::outline);
    icon.set(11, 17, near_white), icon.set(19, 17, near_white);
    icon.fill_rect(8, 20, 3, 2, Rgb{248, 168, 184});  // cheeks
    icon.fill_rect(21, 20, 3, 2, Rgb{248, 168, 184});
    icon.set(15, 21, palette::outline), icon.set(16, 21, palette::outline);  // smile
    icon.set(14, 20, palette::outline), icon.set(17, 20, palette::outline);
}

}  // namespace interface_art

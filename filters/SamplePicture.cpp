/*
 * Paints a 20 by 20 picture pixel by pixel, each pixel taking the sky, hill or sun colour by its
 * position alone.
 */
#include "filters/SamplePicture.h"

#include "platform/raster/Color.h"

namespace kv {

QImage samplePicture() {
    constexpr int side = 20;
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int sunX = x - 5, sunY = y - 5;
            const bool sun = sunX * sunX + sunY * sunY <= 9;
            // The slope climbs one row every two columns: at x = 0 it fills rows 17 to 19, at x =
            // 19 rows 8 to 19.
            const bool hill = y > 16 - x / 2;
            Color c = rgb(80 + 6 * y, 150 + 4 * y, 240);  // the sky lightens toward the horizon
            if (hill) c = rgb(40 + 3 * x, 150 - 3 * y, 40);
            if (sun) c = rgb(255, 220, 60);
            image.setPixel(x, y, toQRgb(c));
        }
    }
    return image;
}

}  // namespace kv

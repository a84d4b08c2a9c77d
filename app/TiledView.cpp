/*
 * Fills a screen-sized window with copies of the master tile. The constructor makes one hidden
 * image; Form_Load gives it the tile's picture and size, then places the copies relative to it. A
 * click on a copy unloads the window.
 */
#include "app/TiledView.h"

#include "platform/raster/PictureBox.h"

namespace kv {

TiledView::TiledView(const TileSite& tile) : Form({QString(), 4680, 3195, BorderStyle::None, true}), tile_(tile) {
    coverScreen();

    pictures[0] = makeControl<ImageBox>(this, 600, 480, 1095, 975);
    pictures[0]->setVisible(false);
}

void TiledView::Form_Load() {
    ImageBox& original = *pictures[0];
    // An image control takes the size of its picture, so the copies meet edge to edge in pixels.
    const QImage tile = tile_.masterTile().image();
    original.setPicture(tile);
    original.geometry.place(-tile.width() * double(TwipsPerPixel), -tile.height() * double(TwipsPerPixel),
                            tile.width() * double(TwipsPerPixel), tile.height() * double(TwipsPerPixel));
    // r steps to the right and c downwards. For a tile of width w the original's left is -w, so r
    // = 1 starts at 0 and r = 10 at 9w; the last index, 110, just fits the array.
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            ImageBox* copy = makeControl<ImageBox>(this, original.geometry.left() + original.geometry.width() * r,
                                                   original.geometry.top() + original.geometry.height() * c,
                                                   original.geometry.width(), original.geometry.height());
            copy->setPicture(original.picture());
            copy->Click = [this] { pictureClick(); };
            pictures[10 * r + c] = copy;
        }
    }
}

void TiledView::pictureClick() { unloadMe(); }

}  // namespace kv

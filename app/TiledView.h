#pragma once
// The tiled view: the master tile as it was when the view opened, shown 10 x 10 times edge to edge
// from the screen's top-left corner in a borderless window over the whole screen. A left click on a
// copy closes it; nothing else does.
#include <array>

#include "app/TileSite.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace kv {

class TiledView : public Form {
    Q_OBJECT
public:
    explicit TiledView(const TileSite& tile);
    // Makes the hundred copies from the master tile.
    void Form_Load() override;
    void pictureClick();

    // Numbered as the copies are made: 0 is the hidden original just outside the top-left corner,
    // 10 x r + c (r, c from 1 to 10) the copy in column r - 1 and row c - 1; the others stay empty.
    std::array<ImageBox*, 111> pictures{};

private:
    TileSite tile_;
};

}  // namespace kv

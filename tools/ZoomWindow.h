#pragma once
// The "Zoom" window: a magnified block of 20 x 20 pixels of the master tile around the zoom point,
// with the pointer's position under it, eight buttons that pan a pinned point and a centre button
// that stamps a dot there.
#include <array>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Overlays.h"
#include "platform/raster/PictureBox.h"
#include "platform/widgets/PictureBoxView.h"

namespace kv {

struct ToolEnvironment;

class ZoomWindow : public Form {
    Q_OBJECT
public:
    explicit ZoomWindow(const ToolEnvironment& env);
    void Form_Load() override;

    // The directions of the pan buttons, by their index.
    enum class Pan { Up, Right, Down, Left, UpRight, DownRight, DownLeft, UpLeft };

    // The window's own surface, which the view's dots are drawn on; nothing clears it.
    PictureBox surface;
    // The colours the view's 20 x 20 dots show, row by row, while the surface's pixels keep the key
    // they had when the view was last drawn.
    struct ShownDots {
        qint64 surfaceKey = 0;
        std::array<QRgb, 400> colors{};
    };
    ShownDots shownDots;
    PictureBoxView* surfaceView;
    std::array<CommandButton*, 8> panButtons{};
    CommandButton* stampButton;
    LineControl* crossVertical;
    LineControl* crossHorizontal;
    Label* positionCaption;
    Label* position;

    void stampClick();
    void panClick(int index);
    // The centre and pan buttons can be clicked only while the zoom point is pinned.
    void followPin();

private:
    const ToolEnvironment& env_;
};

}  // namespace kv

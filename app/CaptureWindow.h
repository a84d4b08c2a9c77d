#pragma once
// The capture window: a photograph of the whole screen laid over the screen, with a frame of the
// master tile's size that follows the pointer. A press of any mouse button pastes the framed part
// into the tile; there is no cancel key.
#include "app/TileSite.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Overlays.h"
#include "platform/raster/PictureBox.h"
#include "platform/widgets/PictureBoxView.h"

namespace kv {

class CaptureWindow : public Form {
    Q_OBJECT
public:
    // `screenGrab` photographs the screen; the main window comes back maximised after the paste.
    CaptureWindow(const TileSite& tile, const std::function<QImage()>& screenGrab, AnyFormSlot& mainWindow);
    // Takes the photograph and gives the frame the master tile's size.
    void Form_Load() override;
    void photographMouseMove(int Button, int Shift, double X, double Y);
    void photographMouseDown(int Button, int Shift, double X, double Y);

    // False when the screen could not be photographed: the window must not open then.
    bool hasPhotograph() const { return !photograph.picture().isNull(); }

    PictureBox photograph;
    PictureBoxView* photographView;
    ShapeControl* frame;

private:
    TileSite tile_;
    const std::function<QImage()>& screenGrab_;
    AnyFormSlot& mainWindow_;
};

}  // namespace kv

// The main window's load: the whole start-up of the program.
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/UndoHistory.h"
#include "platform/runtime/Guard.h"
#include "platform/widgets/Screen.h"

namespace kv {

void MainWindow::Form_Load() {
    CanvasState& canvas = site_.canvas;
    canvas.CurrentTool = ToolDraw;
    canvas.PolylineCount = 2;

    ResumeNext step;
    PictureBox& master = site_.tile.masterTile();
    step([&] { master.setDrawWidth(3000); });
    step([&] { master.pset(50, 50, 0xFFFFFF); });
    // The 3000-pixel pen only paints the tile white; a tool must never inherit it.
    step([&] { master.setDrawWidth(1); });

    // Entry i holds the screen font numbered i - 1, so the first font is kept and no blank ends the list.
    const int fonts = std::min(Screen::FontCount(), 1000);
    for (int i = 1; i <= fonts; ++i) step([&] { site_.frame.FontNames[i] = Screen::Fonts(i - 1); });
    step([&] { site_.history.PurgeUndoFiles(); });

    FormSlot<DrawWindow>& draw = site_.tile.drawWindow;
    AnyFormSlot& toolbox = site_.toolboxWindow;
    step([&] { showChild(toolbox); });
    step([&] { toolbox.form().setTop(100); });
    step([&] { toolbox.form().setLeft(Width() - toolbox.form().Width() - 300); });

    AnyFormSlot& textEdit = site_.textEditWindow;
    step([&] { showChild(textEdit); });
    step([&] { textEdit.form().setLeft(Width() - textEdit.form().Width() - 500); });
    step([&] { textEdit.form().setTop(toolbox.form().Top() + 10 + toolbox.form().Height()); });

    AnyFormSlot& options = site_.optionsWindow;
    step([&] { showChild(options); });
    step([&] { options.form().setTop(draw().Height()); });

    AnyFormSlot& zoom = site_.zoomWindow;
    step([&] { showChild(zoom); });
    step([&] { zoom.form().setLeft(draw().Width() + 300); });
    step([&] { zoom.form().setTop(draw().Height() + 200); });
    step([&] { showChild(draw); });
    step([&] { draw().setTop(10); });

    canvas.PolylineSpacing = 3;
    canvas.SprayDotWidth = Variant(std::int16_t{2});
    canvas.SprayDotCount = 100;
    canvas.SprayRadius = Variant(std::int16_t{10});
    site_.applyToolDefaults();
}

}  // namespace kv

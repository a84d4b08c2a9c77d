// The main window's load: the whole start-up of the program.
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "program/Program.h"
#include "app/UndoHistory.h"
#include "platform/runtime/Guard.h"
#include "platform/widgets/Screen.h"

namespace kv {

void MainWindow::Form_Load() {
    Program& p = program();
    p.CurrentTool = ToolDraw;
    p.PolylineCount = 2;

    ResumeNext step;
    PictureBox& master = p.MasterTile();
    step([&] { master.setDrawWidth(3000); });
    step([&] { master.pset(50, 50, 0xFFFFFF); });
    // The 3000-pixel pen only paints the tile white; a tool must never inherit it.
    step([&] { master.setDrawWidth(1); });

    // Entry i holds the screen font numbered i - 1, so the first font is kept and no blank ends the list.
    const int fonts = std::min(Screen::FontCount(), 1000);
    for (int i = 1; i <= fonts; ++i) step([&] { p.FontNames[i] = Screen::Fonts(i - 1); });
    step([&] { p.history().PurgeUndoFiles(); });

    AnyFormSlot& toolbox = p.toolboxWindow;
    step([&] { p.Show(toolbox); });
    step([&] { toolbox.form().setTop(100); });
    step([&] { toolbox.form().setLeft(Width() - toolbox.form().Width() - 300); });

    AnyFormSlot& textEdit = p.textEditWindow;
    step([&] { p.Show(textEdit); });
    step([&] { textEdit.form().setLeft(Width() - textEdit.form().Width() - 500); });
    step([&] { textEdit.form().setTop(toolbox.form().Top() + 10 + toolbox.form().Height()); });

    AnyFormSlot& options = p.optionsWindow;
    step([&] { p.Show(options); });
    step([&] { options.form().setTop(p.drawWindow().Height()); });

    AnyFormSlot& zoom = p.zoomWindow;
    step([&] { p.Show(zoom); });
    step([&] { zoom.form().setLeft(p.drawWindow().Width() + 300); });
    step([&] { zoom.form().setTop(p.drawWindow().Height() + 200); });
    step([&] { p.Show(p.drawWindow); });
    step([&] { p.drawWindow().setTop(10); });

    p.PolylineSpacing = 3;
    p.SprayDotWidth = Variant(std::int16_t{2});
    p.SprayDotCount = 100;
    p.SprayRadius = Variant(std::int16_t{10});
    p.applyToolDefaults();
}

}  // namespace kv

// The main window's load: the whole start-up of the program.
#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/UndoHistory.h"
#include "canvas/OptionsWindow.h"
#include "canvas/TextEditWindow.h"
#include "canvas/ToolboxWindow.h"
#include "canvas/ZoomWindow.h"
#include "platform/Guard.h"
#include "platform/Screen.h"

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
    step([] { PurgeUndoFiles(); });

    step([&] { p.Show(p.toolboxWindow); });
    step([&] { p.toolboxWindow().setTop(100); });
    step([&] { p.toolboxWindow().setLeft(Width() - p.toolboxWindow().Width() - 300); });

    step([&] { p.Show(p.textEditWindow); });
    step([&] { p.textEditWindow().setLeft(Width() - p.textEditWindow().Width() - 500); });
    step([&] { p.textEditWindow().setTop(p.toolboxWindow().Top() + 10 + p.toolboxWindow().Height()); });

    step([&] { p.Show(p.optionsWindow); });
    step([&] { p.optionsWindow().setTop(p.drawWindow().Height()); });

    step([&] { p.Show(p.zoomWindow); });
    step([&] { p.zoomWindow().setLeft(p.drawWindow().Width() + 300); });
    step([&] { p.zoomWindow().setTop(p.drawWindow().Height() + 200); });
    step([&] { p.Show(p.drawWindow); });
    step([&] { p.drawWindow().setTop(10); });

    p.PolylineSpacing = 3;
    p.DrawWidths[ToolDraw] = 10;
    p.DrawWidths[ToolMultiPolyline] = 1;
    p.SprayDotWidth = Variant(std::int16_t{2});
    p.SprayDotCount = 100;
    p.SprayRadius = Variant(std::int16_t{10});
}

}  // namespace kv

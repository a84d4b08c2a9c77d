// The main window's load: the whole start-up of the program.
#include "app/Form1.h"
#include "app/MDIForm1.h"
#include "app/Program.h"
#include "app/UndoHistory.h"
#include "canvas/Form2.h"
#include "canvas/Form4.h"
#include "canvas/Form7.h"
#include "canvas/Form9.h"
#include "platform/Guard.h"
#include "platform/Screen.h"

namespace kv {

void MDIForm1::Form_Load() {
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

    step([&] { p.Show(p.Form2); });
    step([&] { p.Form2().setTop(100); });
    step([&] { p.Form2().setLeft(Width() - p.Form2().Width() - 300); });

    step([&] { p.Show(p.Form9); });
    step([&] { p.Form9().setLeft(Width() - p.Form9().Width() - 500); });
    step([&] { p.Form9().setTop(p.Form2().Top() + 10 + p.Form2().Height()); });

    step([&] { p.Show(p.Form7); });
    step([&] { p.Form7().setTop(p.Form1().Height()); });

    step([&] { p.Show(p.Form4); });
    step([&] { p.Form4().setLeft(p.Form1().Width() + 300); });
    step([&] { p.Form4().setTop(p.Form1().Height() + 200); });
    step([&] { p.Show(p.Form1); });
    step([&] { p.Form1().setTop(10); });

    p.PolylineSpacing = 3;
    p.DrawWidths[ToolDraw] = 10;
    p.DrawWidths[ToolMultiPolyline] = 1;
    p.SprayDotWidth = Variant(std::int16_t{2});
    p.SprayDotCount = 100;
    p.SprayRadius = Variant(std::int16_t{10});
}

}  // namespace kv

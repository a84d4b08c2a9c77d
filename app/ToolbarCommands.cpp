// The toolbar's dispatch and the commands that only open or close windows. "View picture" (key k)
// has no command until the tiled view exists: its click only sets IgnoreNextCanvasMouse.
#include <QHash>

#include "app/Form1.h"
#include "app/Form3.h"
#include "app/Form5.h"
#include "app/MDIForm1.h"
#include "app/PictureFiles.h"
#include "app/Program.h"
#include "app/UndoHistory.h"
#include "canvas/Form4.h"
#include "canvas/Form7.h"
#include "canvas/Form9.h"
#include "platform/Guard.h"

namespace kv {

namespace {

// Unloads a shown window, or shows an unloaded one; an empty flag counts as shown.
template <class T>
void toggleWindow(FormSlot<T>& window, TriState& hidden) {
    Program& p = program();
    if (!hidden.isTrue()) {
        window.unload();
        hidden = TriState::True;
    } else {
        p.Show(window);
        hidden = TriState::False;
    }
}

using Command = void (*)();

const QHash<QString, Command>& commands() {
    static const QHash<QString, Command> table{
        {QStringLiteral("a"), [] { program().Show(program().Form3); }},
        {QStringLiteral("b"), OpenPictureFile},
        {QStringLiteral("c"), SavePictureFile},
        {QStringLiteral("d"), [] { program().Show(program().Form5); }},
        {QStringLiteral("e"), [] { program().MDIForm1().Quit(); }},
        {QStringLiteral("f"), UndoStep},
        {QStringLiteral("g"), RedoStep},
        {QStringLiteral("h"), [] { toggleWindow(program().Form9, program().TextWindowHidden); }},
        {QStringLiteral("i"), [] { toggleWindow(program().Form7, program().OptionWindowHidden); }},
        {QStringLiteral("j"), [] { toggleWindow(program().Form4, program().ZoomWindowHidden); }},
        {QStringLiteral("l"), CopyImage},
        {QStringLiteral("m"), PasteImage},
        {QStringLiteral("n"),
         [] {
             Program& p = program();
             ResumeNext step;
             step([&] {
                 p.dialogs.msgBox(QStringLiteral("If you are ready to capture press the capture icon in the traybar"),
                                  MsgOkOnly, QStringLiteral("Capture"));
             });
             step([&] { p.MDIForm1().showMinimized(); });
             step([&] { p.MDIForm1().ttt->setTrayIconVisible(true); });
         }},
    };
    return table;
}

}  // namespace

void MDIForm1::Toolbar1_ButtonClick(const QString& key) {
    program().IgnoreNextCanvasMouse = true;
    ResumeNext step;
    if (const Command command = commands().value(key)) step(command);
}

void MDIForm1::Quit() {
    Program& p = program();
    if (p.dialogs.msgBox(QStringLiteral("Are you sure you want to quit?"), MsgYesNo, QStringLiteral("Kelvora")) == MsgYes)
        p.EndProgram();
}

}  // namespace kv

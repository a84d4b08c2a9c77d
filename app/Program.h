#pragma once
// The one program object: the shared state of the frame and the canvas, the windows, the random
// generator and the dialogs, reached through program(). Tests make a fresh one per test.
#include <functional>
#include <memory>

#include "app/FailureNotice.h"
#include "app/Module1.h"
#include "app/PrivateFolder.h"
#include "app/UndoHistory.h"
#include "canvas/Module2.h"
#include "canvas/ToolboxCommands.h"
#include "platform/Dialogs.h"
#include "platform/FormSlot.h"
#include "platform/ImgDll.h"
#include "platform/Random.h"

class QMdiArea;

namespace kv {

class MDIForm1;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form9;
class PictureBox;

class Program : public Module1, public Module2 {
public:
    explicit Program(Dialogs& dialogs);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Dialogs& dialogs;
    Random random;
    ImageLibrary imageLibrary;
    ToolboxCommands toolboxCommands;
    // The end-of-program statement: ends the program at once, without asking again.
    std::function<void()> EndProgram;

    FormSlot<kv::MDIForm1> MDIForm1;
    FormSlot<kv::Form1> Form1;
    FormSlot<kv::Form2> Form2;
    FormSlot<kv::Form3> Form3;
    FormSlot<kv::Form4> Form4;
    FormSlot<kv::Form5> Form5;
    FormSlot<kv::Form6> Form6;
    FormSlot<kv::Form7> Form7;
    FormSlot<kv::Form9> Form9;

    // Shows a child window inside the main window's document area.
    template <class T>
    void Show(FormSlot<T>& slot) {
        slot.show(mdiArea());
    }
    QMdiArea* mdiArea();

    PictureBox& MasterTile();
    PictureBox& ScratchTile();

    // The folder of this run's undo snapshots and staging files: private (mode 0700), never shared
    // with another copy of the program, made again when it went away, removed when the program ends.
    QString snapshotFolder() { return snapshots_.ready(); }
    UndoStates& history() { return history_; }
    FailureNotice copyFailures;

    // Loads the splash, the start-up window; its load runs the whole start-up.
    void start();

private:
    PrivateFolder snapshots_;
    // After the folder: its writer is done before the folder goes.
    UndoStates history_{snapshots_};
};

Program& program();

}  // namespace kv

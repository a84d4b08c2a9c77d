#pragma once
// The program as its Toolbox commands see it: each part of the site read from the program when the
// command asks for it.
#include "app/CommandSite.h"

namespace kv {

class Program;

class ProgramCommandSite final : public CommandSite {
public:
    explicit ProgramCommandSite(Program& program) : program_(program) {}

    PictureBox& masterTile() override;
    PictureBox& scratchTile() override;
    ToolboxParts toolbox() override;
    Random& random() override;
    Dialogs& dialogs() override;
    CommonDialog& openDialog() override;
    void takeSnapshot() override;
    void splitColor(Color color) override;
    void copyMasterIntoTiles(ResumeNext& step) override;
    void propagateScratchTile() override;
    void ignoreNextCanvasMouse() override;
    void show(AnyFormSlot& window) override;

private:
    Program& program_;
};

}  // namespace kv

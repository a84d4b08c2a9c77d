#pragma once
// A started program whose pattern folder is a private one (through XDG_DATA_HOME), with known
// swatches, driving the pattern editor through the Toolbox's controls and command table.
#include <QDir>
#include <QTemporaryDir>

#include "app/ToolboxWindow.h"
#include "patterneditor/PatternControls.h"
#include "patterneditor/PatternEditor.h"
#include "patterneditor/PatternFiles.h"
#include "patterneditor/PatternModel.h"
#include "support/TestProgram.h"
#include "support/UserActions.h"

namespace kv::test {

constexpr Color First = rgb(200, 30, 10);
constexpr Color Second = rgb(20, 60, 220);

class PatternEditorTest : public ProgramTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dataHome.isValid());
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        ProgramTest::SetUp();
        startUp();
        prog->toolColors().firstSwatch.setBackColor(First);
        prog->toolColors().secondSwatch.setBackColor(Second);
    }
    void TearDown() override {
        ProgramTest::TearDown();
        if (previousDataHome.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", previousDataHome);
        }
    }

    ToolboxWindow& toolbox() { return prog->toolboxWindow(); }
    PatternEditor& editor() { return *prog->patternEditor; }
    PatternControls& controls() { return prog->toolbox().controls<PatternControls>(); }
    const QString& cell(int k) { return editor().PatternCells[k]; }
    Color box(int k) { return controls().cells[k].backColor(); }
    void setCells(const PatternTexts& cells) {
        for (int k = 0; k < PatternSize; ++k) editor().PatternCells[k] = cells[k];
    }
    // A mouse button released over cell k.
    void cellMouseUp(int k, int button) { controls().cellViews[k]->MouseUp.raise(button, 0, 0, 0); }
    PatternTexts cells() {
        PatternTexts result;
        for (int k = 0; k < PatternSize; ++k) result[k] = cell(k);
        return result;
    }
    void click(int button) {
        ASSERT_NE(prog->toolboxCommands.find(button), nullptr) << "button " << button;
        clickToolbox(button);
    }
    QString patternPath(const QString& name) { return PatternFolder() + name; }

    QTemporaryDir dataHome;
    QByteArray previousDataHome;
};

// A pattern whose every cell differs from the others, so a permutation shows where each went.
inline PatternTexts numberedPattern() {
    PatternTexts cells;
    for (int k = 0; k < PatternSize; ++k) cells[k] = QString::number(1000 + k);
    return cells;
}

inline PatternTexts allCells(const QString& text) {
    PatternTexts cells;
    cells.fill(text);
    return cells;
}

}  // namespace kv::test

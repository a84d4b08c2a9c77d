#include "patterneditor/PatternEditorCommands.h"

#include "program/Program.h"
#include "app/ToolboxCommands.h"
#include "patterneditor/OpenPatternWindow.h"
#include "patterneditor/PatternEditor.h"
#include "patterneditor/PatternPictures.h"
#include "patterneditor/PatternTiling.h"
#include "patterneditor/PatternTurns.h"
#include "patterneditor/SavePatternWindow.h"

namespace kv {

namespace {

struct TurnButton {
    int number;
    PatternTurn turn;
};

constexpr TurnButton turnButtons[] = {
    {96, PatternTurn::Left90}, {97, PatternTurn::Right90}, {101, PatternTurn::Half},
    {100, PatternTurn::Half},  {99, PatternTurn::MirrorV}, {98, PatternTurn::MirrorH},
};

struct TintButton {
    int number;
    Tint tint;
};

constexpr TintButton tintButtons[] = {
    {74, Tint::Blue}, {76, Tint::Red}, {75, Tint::Green}, {77, Tint::Yellow}, {79, Tint::Gray}, {78, Tint::Purple},
};

struct TilingButton {
    int number;
    PatternLay lay;
};

constexpr TilingButton tilingButtons[] = {
    {67, PatternLay::Draw},
    {68, PatternLay::Merge},
    {57, PatternLay::ByPixels},
};

}  // namespace

void registerPatternEditorCommands(ToolboxCommands& commands) {
    commands.cellMouseUp = patternCellMouseUp;
    commands.addCheckBox(1, toggleTransparentMode, transparentModePicture);
    commands.addCheckBox(2, togglePatternGetColor, getColorPicture);
    commands.addCheckBox(3, toggleTransparentGetColor, getColorPicture);
    commands.add(69, fillPattern, [] {
        PatternTexts cells;
        cells.fill(QString::number(PictureSecond));
        return patternPicture(cells);
    });

    for (const TurnButton& b : turnButtons)
        commands.add(
            b.number, [turn = b.turn] { setCurrentPattern(turned(currentPattern(), turn)); },
            [turn = b.turn] { return patternPicture(turned(samplePattern(), turn)); });
    for (const TintButton& b : tintButtons)
        commands.add(
            b.number, [tint = b.tint] { setCurrentPattern(tinted(currentPattern(), tint)); },
            [tint = b.tint] { return patternPicture(tinted(samplePattern(), tint)); });

    commands.add(
        72, [] { program().Show(openPatternSlot()); }, openPatternPicture);
    commands.add(
        73, [] { program().Show(savePatternSlot()); }, savePatternPicture);

    for (const TilingButton& b : tilingButtons) {
        const TileCommand onTile = patternTilingCommand(b.lay, currentPattern);
        const TileCommand onPicture = patternTilingCommand(b.lay, samplePattern);
        commands.add(
            b.number, [onTile] { runTileCommand(onTile); },
            [onPicture] { return commandPicture(onPicture, sampleTile()); });
    }
}

}  // namespace kv

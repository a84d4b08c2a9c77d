/*
 * Connects the pattern editor's Toolbox buttons to the functions that do their work, and gives
 * each button a picture. Turns and tints read the editor's texts, compute a new pattern and write
 * it back through `setCurrentPattern`; the tiling buttons only read the pattern and lay it over
 * the tile. The window slots hand their windows callbacks instead of the editor itself. The
 * lambdas hold the editor and the slots by reference, so these must outlive the commands and
 * windows made here.
 */
#include "patterneditor/PatternEditorCommands.h"

#include "app/CommandSite.h"
#include "app/ToolboxButtons.h"
#include "app/ToolboxCommands.h"
#include "patterneditor/OpenPatternWindow.h"
#include "patterneditor/PatternEditor.h"
#include "patterneditor/PatternPictures.h"
#include "patterneditor/PatternTiling.h"
#include "patterneditor/PatternTurns.h"
#include "patterneditor/SavePatternWindow.h"
#include "platform/widgets/FormSlot.h"

namespace kv {

namespace {

struct TurnButton {
    int number;
    PatternTurn turn;
};

// Both 180 degree buttons share `Half`, since a half turn ends in the same place whichever way it
// goes.
constexpr TurnButton turnButtons[] = {
    {PatternRotateLeft90, PatternTurn::Left90},
    {PatternRotateRight90, PatternTurn::Right90},
    {PatternRotateLeft180, PatternTurn::Half},
    {PatternRotateRight180, PatternTurn::Half},
    {PatternMirrorV, PatternTurn::MirrorV},
    {PatternMirrorH, PatternTurn::MirrorH},
};

struct TintButton {
    int number;
    Tint tint;
};

constexpr TintButton tintButtons[] = {
    {TintPatternBlue, Tint::Blue},     {TintPatternRed, Tint::Red},   {TintPatternGreen, Tint::Green},
    {TintPatternYellow, Tint::Yellow}, {TintPatternGray, Tint::Gray}, {TintPatternPurple, Tint::Purple},
};

struct TilingButton {
    int number;
    PatternLay lay;
};

constexpr TilingButton tilingButtons[] = {
    {DrawPattern, PatternLay::Draw},
    {MergePatternIntoImage, PatternLay::Merge},
    {MergeByPixels, PatternLay::ByPixels},
};

}  // namespace

std::unique_ptr<AnyFormSlot> makeOpenPatternSlot(CommandSite& site, PatternEditor& editor) {
    return std::make_unique<FormSlot<OpenPatternWindow>>([&site, &editor] {
        // The window gets a callback taking the whole pattern; it looks the Toolbox up through
        // `site` when called, not when the window is built.
        return new OpenPatternWindow(site.dialogs(), [&site, &editor](const PatternTexts& cells) {
            setCurrentPattern(editor, site.toolbox(), cells);
        });
    });
}

std::unique_ptr<AnyFormSlot> makeSavePatternSlot(CommandSite& site, PatternEditor& editor) {
    return std::make_unique<FormSlot<SavePatternWindow>>([&site, &editor] {
        // The pattern is fetched when the window asks for it, so edits made while the window is
        // open are included in the save.
        return new SavePatternWindow(site.dialogs(), [&editor] { return currentPattern(editor); });
    });
}

void registerPatternEditorCommands(ToolboxCommands& commands, PatternEditor& editor, AnyFormSlot& openWindow,
                                   AnyFormSlot& saveWindow) {
    // The click fills from the current swatch and modes, but the button's picture is drawn once
    // from a uniform pattern in `PictureSecond`, independent of the editor.
    commands.add(FillPattern, [&editor](CommandSite& site) { fillPattern(editor, site.toolbox()); }, [] {
        PatternTexts cells;
        cells.fill(QString::number(PictureSecond));
        return patternPicture(cells);
    });

    // The new pattern is made before the Toolbox is reached: a Toolbox loaded by the click starts
    // its cells afresh, and the new pattern replaces them.
    for (const TurnButton& b : turnButtons)
        commands.add(
            b.number,
            [&editor, turn = b.turn](CommandSite& site) {
                // `turned` returns a separate copy, so no cell is overwritten while it is still
                // needed as a source. Calling `site.toolbox()` inside the first expression would
                // risk reading cells that a fresh load has just reset to "T".
                const PatternTexts cells = turned(currentPattern(editor), turn);
                setCurrentPattern(editor, site.toolbox(), cells);
            },
            [turn = b.turn] { return patternPicture(turned(samplePattern(), turn)); });
    for (const TintButton& b : tintButtons)
        commands.add(
            b.number,
            [&editor, tint = b.tint](CommandSite& site) {
                // The order matters as for the turns: the tint must be computed from the old texts
                // before `site.toolbox()` can reset them.
                const PatternTexts cells = tinted(currentPattern(editor), tint);
                setCurrentPattern(editor, site.toolbox(), cells);
            },
            [tint = b.tint] { return patternPicture(tinted(samplePattern(), tint)); });

    commands.add(
        OpenPattern, [&openWindow](CommandSite& site) { site.show(openWindow); }, openPatternPicture);
    commands.add(
        SavePattern, [&saveWindow](CommandSite& site) { site.show(saveWindow); }, savePatternPicture);

    for (const TilingButton& b : tilingButtons) {
        // The two commands differ only in where the pattern comes from: `onTile` calls
        // `currentPattern` on every run and so follows later edits, while `onPicture` uses the
        // fixed sample. Both are locals of this loop pass, which is why the lambdas below capture
        // them by value.
        const TileCommand onTile = patternTilingCommand(b.lay, [&editor] { return currentPattern(editor); });
        const TileCommand onPicture = patternTilingCommand(b.lay, samplePattern);
        commands.add(
            b.number, [onTile](CommandSite& site) { runTileCommand(site, onTile); },
            [onPicture] { return commandPicture(onPicture, sampleTile()); });
    }
}

}  // namespace kv

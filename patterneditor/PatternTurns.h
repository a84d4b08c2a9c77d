#pragma once
// The pattern's quarter and half turns and mirrors, one permutation of the 144 cells each, and its
// one-colour tints. Both work on cell texts alone; the handlers write the result back.
#include "app/ColorSplit.h"
#include "patterneditor/PatternModel.h"

namespace kv {

enum class PatternTurn { Left90, Right90, Half, MirrorV, MirrorH };

// The new pattern: cell (r, c) takes the old cell the turn moves there. Texts move as they are.
PatternTexts turned(const PatternTexts& cells, PatternTurn turn);

// Every coloured cell becomes the tint at its grey level; "T" and text that is no colour stay.
PatternTexts tinted(const PatternTexts& cells, Tint tint);

struct PatternEditor;
struct ToolboxParts;

// The editor's pattern, and a new one written back into it and the editor's boxes on the Toolbox.
PatternTexts currentPattern(const PatternEditor& editor);
void setCurrentPattern(PatternEditor& editor, const ToolboxParts& toolbox, const PatternTexts& cells);

}  // namespace kv

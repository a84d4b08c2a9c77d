#pragma once
// Every tool of the tiles, one row each: what chooses it, what its press and move do, what it starts
// with, and how the Toolbox and "Options" treat it. Adding a tool is a row and its branches.
#include <cstdint>
#include <span>

#include "app/CanvasState.h"
#include "tools/TileBranches.h"
#include "tools/ToolPictures.h"

namespace kv {

// Which rows of "Options" the tool shows.
enum class OptionsLayout { PenWidth, Spray, Polyline, None };

constexpr int KeepFillStyle = -1;

struct ToolRow {
    ToolCode code;
    int button;                  // the Toolbox button that chooses it; 0 for none
    TileBranch press;            // what a press on a tile draws; null for nothing
    TileBranch move;             // what a move over a tile draws; null for nothing
    std::int16_t defaultWidth;   // its own pen width from start-up; 0 for none
    int fillStyle;               // given to the tiles when the tool is chosen, or KeepFillStyle
    bool lockedWhilePending;     // its button is disabled while a two-step action waits
    OptionsLayout options;
    ToolPainting picture;        // its button's picture; null without a button
};

std::span<const ToolRow> toolTable();
const ToolRow* toolRow(std::int16_t code);
const ToolRow* toolForButton(int button);

}  // namespace kv

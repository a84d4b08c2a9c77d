/*
 * Turns tables of button numbers and tooltips into one flat list of places, measured in twips.
 * buildPlaces describes each block of buttons as a Grid, addGrid flattens the grid cell by cell,
 * and two buttons that fit no grid are appended singly. A last pass marks the hidden buttons by
 * number, so it has to run once all places are in the list. toolboxButtonPlaces builds the list on
 * its first call and returns that same list afterwards; the window walks it to create its buttons.
 */
#include "app/ToolboxLayout.h"

#include "app/ToolboxButtons.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

// A grid of buttons: row tops, column lefts, and per row the buttons left to right (0 for a gap).
struct Grid {
    // Positions are shared by the whole grid: the button in row r and column c stands at
    // (lefts[c], tops[r]).
    std::vector<double> lefts;
    std::vector<double> tops;
    // One inner list for each entry of tops. A row may be shorter than lefts, which leaves its
    // right end empty, but not longer.
    std::vector<std::vector<std::pair<int, const char*>>> rows;
};

// Appends to what places already holds, row by row. The vectors are indexed without a check, so
// tops needs an entry for each row and lefts an entry for each cell of the longest row; a missing
// one would be read past the end.
void addGrid(std::vector<ToolboxButtonPlace>& places, const Grid& grid) {
    for (size_t r = 0; r < grid.rows.size(); ++r)
        for (size_t c = 0; c < grid.rows[r].size(); ++c) {
            const auto& [number, tooltip] = grid.rows[r][c];
            // A gap uses up its column without adding a place: in the rotation grid's last row the
            // cell {0, ""} puts HiddenRotateRight180 at left 7560 instead of 7200. The tooltips
            // are decoded as UTF-8 because some hold a degree sign, and an empty literal becomes
            // an empty QString, which means no tooltip.
            if (number != 0) places.push_back({number, grid.lefts[c], grid.tops[r], QString::fromUtf8(tooltip)});
        }
}

// Each number may appear once and must lie between 1 and 101, because the window uses it as an
// index into an array of 102 pointers. A repeated number would put two buttons on the window while
// the array kept only the later one.
std::vector<ToolboxButtonPlace> buildPlaces() {
    std::vector<ToolboxButtonPlace> places;
    const char* pixels = "Draw pixels on the current foreground color";
    // Columns and rows are 360 twips apart but a button is 375 wide and high, so neighbours
    // overlap by 15 twips: the first column spans 1200 to 1575 and the second starts at 1560.
    addGrid(places, {{1200, 1560, 1920},
                     {360, 720, 1080, 1440, 1800},
                     {{{Draw, "Draw"}, {MultiPolyline, "Multi polyline"}, {Point, "Point"}},
                      {{GetColor, "Getcolor"}, {Line, "Line"}, {Zoom, "Zoom"}},
                      {{Circle, "Circle"}, {FilledCircle, "Filled circle"}, {Text, "Text"}},
                      {{Rectangle, "Rectangle"}, {FilledRectangle, "Filled rectangle"}, {Spray, "Spray"}},
                      {{HiddenRectangle, "Rectangle"},
                       {HiddenFilledRectangle, "Filled rectangle"},
                       {GradientBrush, "Draw "}}}});
    // The ten columns stand in pairs. Within a pair the step is 360, so the two buttons touch;
    // from one pair to the next it is 480, which leaves 105 twips free (2880 + 375 = 3255, next
    // left 3360). The last pair stands off further, with a step of 600.
    addGrid(places, {{2520, 2880, 3360, 3720, 4200, 4560, 5040, 5400, 6000, 6360},
                     {360, 720, 1080, 1440, 1800},
                     {{{GradientBackgroundH, "Gradient background H"},
                       {GradientBackgroundV, "Gradient background V"},
                       {ConcentricDiamonds, ""},
                       {DiamondsWithCornerRays, ""},
                       {VerticalStripesOverPicture, ""},
                       {HorizontalStripesOverPicture, ""},
                       {IncreaseBlue, "Increase blue"},
                       {DecreaseBlue, "Decrease blue"},
                       {RandomDots, ""},
                       {DotMosaic, pixels}},
                      {{TopLeftFan, "Gradient background "},
                       {TopRightFan, ""},
                       {EightRays, ""},
                       {TwelveRays, ""},
                       {BottomRightDiagonalsOverPicture, ""},
                       {TopRightDiagonalsOverPicture, ""},
                       {IncreaseGreen, "Increase green"},
                       {DecreaseGreen, "Decrease green"},
                       {SecondColorFill, ""},
                       {StringArt, ""}},
                      {{MirroredVerticalBands, ""},
                       {MirroredHorizontalBands, ""},
                       {Checkerboard, ""},
                       {CheckerboardWithDiscs, ""},
                       {OneColorCheckerboard, ""},
                       {PolkaDots, ""},
                       {IncreaseRed, "Increase red"},
                       {DecreaseRed, "Decrease red"},
                       {ConvertImageBlue, "Convert image blue"},
                       {ConvertImageRed, "Convert image red"}},
                      {{TopLeftAndBottomRightFans, ""},
                       {TopRightAndBottomLeftFans, ""},
                       {VerticalStripes, ""},
                       {HorizontalStripes, ""},
                       {PhasedSunburst, ""},
                       {RandomSpecks, ""},
                       {IncreaseYellow, "Increase yellow"},
                       {DecreaseYellow, "Decrease yellow"},
                       {ConvertImageGreen, "Convert image green"},
                       {ConvertImageYellow, "Convert image yellow"}},
                      {{ConcentricSquares, ""},
                       {ConcentricCircles, ""},
                       {BottomRightDiagonalStripes, ""},
                       {TopRightDiagonalStripes, ""},
                       {HorizontalBandedGradient, pixels},
                       {VerticalBandedGradient, pixels},
                       {IncreaseWhite, "Increase white"},
                       {DecreaseWhite, "Decrease white"},
                       {ConvertImageGray, "Convert image gray"},
                       {ConvertImagePurple, "Convert image purple"}}}});
    // This grid has four rows, not five, and its last row needs a gap cell to keep its only button
    // in the right-hand column.
    addGrid(places, {{7200, 7560},
                     {360, 720, 1080, 1440},
                     {{{RotateLeft90, "Rotate left 90°"}, {RotateRight90, "Rotate right 90°"}},
                      {{RotateLeft180, "Rotate left 180°"}, {RotateRight180, "Rotate right 180°"}},
                      {{MirrorV, "Mirror V"}, {MirrorH, "Mirror H"}},
                      {{0, ""}, {HiddenRotateRight180, "Rotate right 180°"}}}});
    // The merge picture's buttons: a column at the left, a row under the picture.
    addGrid(places, {{120},
                     {2400, 2880, 3240},
                     {{{OpenImageToMerge, "Open image to merge"}},
                      {{MergeImagesBlended, "Merge images into eachother"}},
                      {{MergeImagesAlternating, "Merge images into eachother"}}}});
    // These six buttons need a grid of their own, since the column above has a different left and
    // the two share no row. The last one ends at 2400 + 375 = 2775, left of the separator lines at
    // 3720.
    addGrid(places, {{600, 960, 1320, 1680, 2040, 2400},
                     {5400},
                     {{{MergeImageBlue, "Merge image blue"},
                       {MergeImageRed, "Merge image red"},
                       {MergeImageGreen, "Merge image green"},
                       {MergeImageYellow, "Merge image yellow"},
                       {MergeImageGray, "Merge image gray"},
                       {MergeImagePurple, "Merge image purple"}}}});
    // The pattern editor's buttons: two columns right of the cells, a row under them.
    addGrid(places, {{6840, 7200},
                     {2400, 2760, 3720, 4200, 4560, 4920},
                     {{{DrawPattern, "Draw pattern"}, {MergeByPixels, "Merge by pixels"}},
                      {{MergePatternIntoImage, "Merge pattern into image"}, {FillPattern, ""}},
                      {{OpenPattern, ""}, {SavePattern, ""}},
                      {{PatternRotateLeft90, "Rotate left 90°"}, {PatternRotateRight90, "Rotate right 90°"}},
                      {{PatternRotateLeft180, "Rotate left 180°"}, {PatternRotateRight180, "Rotate right 180°"}},
                      {{PatternMirrorV, "Mirror V"}, {PatternMirrorH, "Mirror H"}}}});
    // The same top and the same order of colours as the merge row, moved right by 3240 twips: 600
    // becomes 3840 and 2400 becomes 5640. A change to the spacing of one row has to be repeated in
    // the other if they are to keep matching.
    addGrid(places, {{3840, 4200, 4560, 4920, 5280, 5640},
                     {5400},
                     {{{TintPatternBlue, ""},
                       {TintPatternRed, ""},
                       {TintPatternGreen, ""},
                       {TintPatternYellow, ""},
                       {TintPatternGray, ""},
                       {TintPatternPurple, ""}}}});
    // Blur and Shrink stand on no grid cell, so their places are written out. They must be added
    // before the pass below, which finds them by number.
    places.push_back({Blur, 6840, 1920, QStringLiteral("Blur")});
    places.push_back({Shrink, 7680, 5280, QString()});
    // The design keeps these out of sight, so they can never be clicked.
    constexpr std::array Hidden{HiddenRectangle, HiddenFilledRectangle, HiddenRotateRight180, Blur, Shrink};
    // Sets the flag on every place, so a value given earlier would be overwritten. Hidden places
    // stay in the list: the window still creates their buttons and only makes them invisible.
    for (auto& place : places) place.hidden = std::ranges::find(Hidden, place.number) != Hidden.end();
    return places;
}

}  // namespace

const std::vector<ToolboxButtonPlace>& toolboxButtonPlaces() {
    // C++ lets a single thread run this initialiser while others wait, and the vector isn't
    // altered afterwards, so references to its places hold until the program's statics are
    // destroyed.
    static const std::vector<ToolboxButtonPlace> places = buildPlaces();
    return places;
}

}  // namespace kv

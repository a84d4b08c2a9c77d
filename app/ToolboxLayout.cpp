#include "app/ToolboxLayout.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

// A grid of buttons: row tops, column lefts, and per row the buttons left to right (0 for a gap).
struct Grid {
    std::vector<double> lefts;
    std::vector<double> tops;
    std::vector<std::vector<std::pair<int, const char*>>> rows;
};

void addGrid(std::vector<ToolboxButtonPlace>& places, const Grid& grid) {
    for (size_t r = 0; r < grid.rows.size(); ++r)
        for (size_t c = 0; c < grid.rows[r].size(); ++c) {
            const auto& [number, tooltip] = grid.rows[r][c];
            if (number != 0) places.push_back({number, grid.lefts[c], grid.tops[r], QString::fromUtf8(tooltip)});
        }
}

std::vector<ToolboxButtonPlace> buildPlaces() {
    std::vector<ToolboxButtonPlace> places;
    const char* pixels = "Draw pixels on the current foreground color";
    addGrid(places, {{1200, 1560, 1920},
                     {360, 720, 1080, 1440, 1800},
                     {{{1, "Draw"}, {56, "Multi polyline"}, {2, "Point"}},
                      {{13, "Getcolor"}, {4, "Line"}, {53, "Zoom"}},
                      {{5, "Circle"}, {6, "Filled circle"}, {16, "Text"}},
                      {{7, "Rectangle"}, {8, "Filled rectangle"}, {22, "Spray"}},
                      {{70, "Rectangle"}, {71, "Filled rectangle"}, {81, "Draw "}}}});
    addGrid(places, {{2520, 2880, 3360, 3720, 4200, 4560, 5040, 5400, 6000, 6360},
                     {360, 720, 1080, 1440, 1800},
                     {{{9, "Gradient background H"}, {10, "Gradient background V"}, {26, ""}, {29, ""}, {38, ""},
                       {37, ""}, {41, "Increase blue"}, {42, "Decrease blue"}, {40, ""}, {55, pixels}},
                      {{18, "Gradient background "}, {19, ""}, {28, ""}, {27, ""}, {35, ""}, {36, ""},
                       {43, "Increase green"}, {44, "Decrease green"}, {3, ""}, {32, ""}},
                      {{11, ""}, {12, ""}, {30, ""}, {31, ""}, {49, ""}, {50, ""}, {45, "Increase red"},
                       {46, "Decrease red"}, {95, "Convert image blue"}, {94, "Convert image red"}},
                      {{24, ""}, {25, ""}, {23, ""}, {17, ""}, {51, ""}, {52, ""}, {47, "Increase yellow"},
                       {48, "Decrease yellow"}, {93, "Convert image green"}, {92, "Convert image yellow"}},
                      {{15, ""}, {14, ""}, {33, ""}, {34, ""}, {82, pixels}, {83, pixels}, {21, "Increase white"},
                       {20, "Decrease white"}, {91, "Convert image gray"}, {90, "Convert image purple"}}}});
    addGrid(places, {{7200, 7560},
                     {360, 720, 1080, 1440},
                     {{{64, "Rotate left 90°"}, {65, "Rotate right 90°"}},
                      {{60, "Rotate left 180°"}, {62, "Rotate right 180°"}},
                      {{63, "Mirror V"}, {61, "Mirror H"}},
                      {{0, ""}, {80, "Rotate right 180°"}}}});
    // The merge picture's buttons: a column at the left, a row under the picture.
    addGrid(places, {{120},
                     {2400, 2880, 3240},
                     {{{59, "Open image to merge"}},
                      {{58, "Merge images into eachother"}},
                      {{66, "Merge images into eachother"}}}});
    addGrid(places, {{600, 960, 1320, 1680, 2040, 2400},
                     {5400},
                     {{{84, "Merge image blue"}, {88, "Merge image red"}, {89, "Merge image green"},
                       {87, "Merge image yellow"}, {85, "Merge image gray"}, {86, "Merge image purple"}}}});
    // The pattern editor's buttons: two columns right of the cells, a row under them.
    addGrid(places, {{6840, 7200},
                     {2400, 2760, 3720, 4200, 4560, 4920},
                     {{{67, "Draw pattern"}, {57, "Merge by pixels"}},
                      {{68, "Merge pattern into image"}, {69, ""}},
                      {{72, ""}, {73, ""}},
                      {{96, "Rotate left 90°"}, {97, "Rotate right 90°"}},
                      {{101, "Rotate left 180°"}, {100, "Rotate right 180°"}},
                      {{99, "Mirror V"}, {98, "Mirror H"}}}});
    addGrid(places, {{3840, 4200, 4560, 4920, 5280, 5640},
                     {5400},
                     {{{74, ""}, {76, ""}, {75, ""}, {77, ""}, {79, ""}, {78, ""}}}});
    places.push_back({54, 6840, 1920, QStringLiteral("Blur")});
    places.push_back({39, 7680, 5280, QString()});
    // The design keeps these out of sight, so they can never be clicked.
    constexpr std::array Hidden{70, 71, 80, 54, 39};
    for (auto& place : places) place.hidden = std::ranges::find(Hidden, place.number) != Hidden.end();
    return places;
}

}  // namespace

const std::vector<ToolboxButtonPlace>& toolboxButtonPlaces() {
    static const std::vector<ToolboxButtonPlace> places = buildPlaces();
    return places;
}

}  // namespace kv

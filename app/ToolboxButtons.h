#pragma once
// Every command button of the Toolbox by name, its number the id it has in the window's layout. A
// name comes from the button's tooltip, or, where it has none or shares it, from what its click
// does. The layout, the tool table, the command tables, the tests and the benchmarks all say the
// name, so a search for it finds the button, its code and its benchmark.
namespace kv {

enum ToolboxButton : int {
    // The tools.
    Draw = 1,
    Point = 2,
    Line = 4,
    Circle = 5,
    FilledCircle = 6,
    Rectangle = 7,
    FilledRectangle = 8,
    GetColor = 13,
    Text = 16,
    Spray = 22,
    Zoom = 53,
    MultiPolyline = 56,
    HiddenRectangle = 70,        // "Rectangle", hidden: it would choose the circle that keeps its fill
    HiddenFilledRectangle = 71,  // "Filled rectangle", hidden, with no click
    GradientBrush = 81,          // "Draw "

    // The gradients.
    GradientBackgroundH = 9,
    GradientBackgroundV = 10,
    MirroredVerticalBands = 11,
    MirroredHorizontalBands = 12,
    ConcentricCircles = 14,
    ConcentricSquares = 15,
    TopLeftFan = 18,  // "Gradient background "
    TopRightFan = 19,
    TopLeftAndBottomRightFans = 24,
    TopRightAndBottomLeftFans = 25,
    ConcentricDiamonds = 26,
    TwelveRays = 27,
    EightRays = 28,
    DiamondsWithCornerRays = 29,
    PhasedSunburst = 51,
    HorizontalBandedGradient = 82,  // "Draw pixels on the current foreground color"
    VerticalBandedGradient = 83,    // the same tooltip

    // The patterns.
    SecondColorFill = 3,
    HorizontalStripes = 17,
    VerticalStripes = 23,
    Checkerboard = 30,
    CheckerboardWithDiscs = 31,
    StringArt = 32,
    BottomRightDiagonalStripes = 33,
    TopRightDiagonalStripes = 34,
    BottomRightDiagonalsOverPicture = 35,
    TopRightDiagonalsOverPicture = 36,
    HorizontalStripesOverPicture = 37,
    VerticalStripesOverPicture = 38,
    RandomDots = 40,
    OneColorCheckerboard = 49,
    PolkaDots = 50,
    RandomSpecks = 52,

    // The filters and turns.
    DecreaseWhite = 20,
    IncreaseWhite = 21,
    Shrink = 39,  // caption "Command39", hidden
    IncreaseBlue = 41,
    DecreaseBlue = 42,
    IncreaseGreen = 43,
    DecreaseGreen = 44,
    IncreaseRed = 45,
    DecreaseRed = 46,
    IncreaseYellow = 47,
    DecreaseYellow = 48,
    Blur = 54,       // hidden
    DotMosaic = 55,  // "Draw pixels on the current foreground color"
    RotateLeft180 = 60,
    MirrorH = 61,
    RotateRight180 = 62,
    MirrorV = 63,
    RotateLeft90 = 64,
    RotateRight90 = 65,
    HiddenRotateRight180 = 80,  // "Rotate right 180°", hidden, with no click
    ConvertImagePurple = 90,
    ConvertImageGray = 91,
    ConvertImageYellow = 92,
    ConvertImageGreen = 93,
    ConvertImageRed = 94,
    ConvertImageBlue = 95,

    // The merge picture.
    MergeImagesBlended = 58,      // "Merge images into eachother"
    OpenImageToMerge = 59,
    MergeImagesAlternating = 66,  // "Merge images into eachother"
    MergeImageBlue = 84,
    MergeImageGray = 85,
    MergeImagePurple = 86,
    MergeImageYellow = 87,
    MergeImageRed = 88,
    MergeImageGreen = 89,

    // The pattern editor.
    MergeByPixels = 57,
    DrawPattern = 67,
    MergePatternIntoImage = 68,
    FillPattern = 69,
    OpenPattern = 72,
    SavePattern = 73,
    TintPatternBlue = 74,
    TintPatternGreen = 75,
    TintPatternRed = 76,
    TintPatternYellow = 77,
    TintPatternPurple = 78,
    TintPatternGray = 79,
    PatternRotateLeft90 = 96,
    PatternRotateRight90 = 97,
    PatternMirrorH = 98,
    PatternMirrorV = 99,
    PatternRotateRight180 = 100,
    PatternRotateLeft180 = 101,
};

constexpr int FirstToolboxButton = 1;
constexpr int LastToolboxButton = 101;

}  // namespace kv

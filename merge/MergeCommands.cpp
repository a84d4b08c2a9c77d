#include "merge/MergeCommands.h"

#include <array>
#include <memory>

#include "app/ColorSplit.h"
#include "app/CommandFrame.h"
#include "app/CommandSite.h"
#include "app/ToolboxButtons.h"
#include "app/ToolboxCommands.h"
#include "merge/BlendColors.h"
#include "merge/MergePass.h"
#include "merge/MergePicture.h"
#include "merge/OpenMergePicture.h"

namespace kv {

namespace {

enum class MergeKind { Blend, Alternate, Tinted };

struct MergeButton {
    int button;  // ToolboxWindow.Command<button>, whose click runs the merge
    MergeKind kind;
    Tint tint = Tint::Gray;  // the tinted merges' colour
};

constexpr std::array<MergeButton, 8> mergeButtons{{
    {MergeImagesBlended, MergeKind::Blend},
    {MergeImagesAlternating, MergeKind::Alternate},
    {MergeImageBlue, MergeKind::Tinted, Tint::Blue},
    {MergeImageRed, MergeKind::Tinted, Tint::Red},
    {MergeImageGreen, MergeKind::Tinted, Tint::Green},
    {MergeImageYellow, MergeKind::Tinted, Tint::Yellow},
    {MergeImageGray, MergeKind::Tinted, Tint::Gray},
    {MergeImagePurple, MergeKind::Tinted, Tint::Purple},
}};

// The alternating merge takes the merge picture's colour while `alternation` is 0 and the tile's
// while it is 1, flipping it at every point of the pass; it carries over to the next merge.
void runMerge(FigureContext& context, const MergePicture& merge, const MergeButton& b, int& alternation) {
    switch (b.kind) {
        case MergeKind::Blend:
            MergePass(context, merge, [](Color tile, Color picture) { return BlendColors(tile, picture); });
            break;
        case MergeKind::Alternate:
            MergePass(context, merge, [&alternation](Color tile, Color picture) {
                const bool fromPicture = alternation == 0;
                alternation = 1 - alternation;
                return fromPicture ? picture : tile;
            });
            break;
        case MergeKind::Tinted:
            MergePass(context, merge, [tint = b.tint](Color tile, Color picture) {
                return BlendColors(tile, GreyTint(tint, GreyLevel(picture)));
            });
            // The pass splits every merge-picture colour it reads; the last one stays split.
            context.splitColor(merge.colorAt(context.master.pixelWidth(), context.master.pixelHeight()));
            break;
    }
}

// Without a merge picture the command ends after its snapshot. The command keeps its own merge
// picture and shares the alternation with the button's later merges.
TileCommand mergeCommand(MergePicture merge, MergeButton b, std::shared_ptr<int> alternation) {
    return {[merge = std::move(merge), b, alternation = std::move(alternation)](FigureContext& context) {
                if (!merge.loaded()) return context.stop();
                runMerge(context, merge, b, *alternation);
            },
            Snapshot::Take, CloseCopy::FromScratch};
}

// The button pictures: the merges of a small picture into a small tile, each on its own surfaces.
constexpr int PictureSide = 20;

QImage sampleTile() {
    QImage image(PictureSide, PictureSide, QImage::Format_RGB32);
    for (int y = 0; y < PictureSide; ++y)
        for (int x = 0; x < PictureSide; ++x)
            image.setPixel(x, y, toQRgb((x / 4 + y / 4) % 2 ? PictureFirst : PictureSecond));
    return image;
}

// A sun over a hill, smaller than its box, so the box's background shows to its right and below.
QImage sampleMergePicture() {
    constexpr int side = 15;
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int sunX = x - 6, sunY = y - 5;
            Color c = rgb(90 + 8 * y, 160 + 5 * y, 250);
            if (y > 11 - x / 3) c = rgb(40 + 8 * x, 170, 40);
            if (sunX * sunX + sunY * sunY <= 12) c = rgb(255, 255, 255);
            image.setPixel(x, y, toQRgb(c));
        }
    return image;
}

MergePicture sampleMerge() { return MergePicture(sampleMergePicture(), PictureSide, PictureSide); }

QImage openButtonPicture() {
    const MergePicture merge = sampleMerge();
    QImage image(PictureSide, PictureSide, QImage::Format_RGB32);
    for (int y = 0; y < PictureSide; ++y)
        for (int x = 0; x < PictureSide; ++x) image.setPixel(x, y, toQRgb(merge.colorAt(x, y)));
    return image;
}

}  // namespace

void registerMergeCommands(ToolboxCommands& commands) {
    commands.add(OpenImageToMerge, OpenMergePicture, openButtonPicture);
    auto alternation = std::make_shared<int>(0);
    for (const MergeButton& b : mergeButtons)
        commands.add(
            b.button,
            [b, alternation](CommandSite& site) {
                runTileCommand(site, mergeCommand(MergePicture::ofToolbox(site.toolbox()), b, alternation));
            },
            [b] { return commandPicture(mergeCommand(sampleMerge(), b, std::make_shared<int>(0)), sampleTile()); });
}

}  // namespace kv

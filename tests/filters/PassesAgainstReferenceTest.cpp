// The filter passes against the passes as first written, on tiles square and not, small and large,
// with sides that leave every remainder on division by three: after each click the tile shows
// exactly what the reference draws on copies of the two tiles. The scratch tile starts with a
// picture of its own, so a pixel a pass must leave alone shows if it is written.
#include "filters/ChannelSteps.h"
#include "filters/DotsAndBlur.h"
#include "filters/FilterTest.h"
#include "filters/GreyConversions.h"
#include "filters/ReferencePasses.h"
#include "filters/Turns.h"

namespace kv::test {
namespace {

using PassesAgainstReference = FilterTest;

Color onMaster(int x, int y) { return rgb((7 * x + 11 * y) % 256, (3 * y + x * x) % 256, (x * y + 5) % 256); }
Color onScratch(int x, int y) { return rgb((5 * y) % 256, 200, (9 * x) % 256); }

QImage pictureOf(QSize size, Color (*colorAt)(int, int)) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, toQRgb(colorAt(x, y)));
    return image;
}

// A copy of a tile that draws on its own and tells no screen.
PictureBox detached(const PictureBox& tile) {
    PictureBox copy = tile;
    copy.onChange = nullptr;
    copy.onRepaint = nullptr;
    copy.onGeometry = nullptr;
    return copy;
}

struct Pass {
    int button;
    std::function<void(FigureContext&)> reference;
    bool intoScratch;  // the command ends by showing the scratch tile, not the master
};

std::vector<Pass> passes() {
    std::vector<Pass> all;
    for (int button : {41, 42, 43, 44, 45, 46, 47, 48, 21, 20})
        all.push_back({button, [button](FigureContext& c) { reference::channelStep(c, button); }, false});
    const int greyButtons[] = {90, 91, 92, 93, 94, 95};
    for (int tint = 0; tint < 6; ++tint)
        all.push_back({greyButtons[tint], [tint](FigureContext& c) { reference::greyConversion(c, tint); }, true});
    for (int button : {64, 65, 60, 62, 63, 61})
        all.push_back({button, [button](FigureContext& c) { reference::turn(c, button); }, true});
    all.push_back({55, reference::enlargeDots, true});
    all.push_back({39, reference::shrinkByThree, false});
    return all;
}

TEST_F(PassesAgainstReference, EveryPassDrawsWhatTheReferenceDraws) {
    const QSize sizes[] = {{4, 4},   {4, 7},     {7, 4},     {5, 5},     {20, 20},   {37, 11},   {11, 37},
                           {64, 64}, {118, 118}, {199, 131}, {131, 200}, {200, 100}, {100, 200}, {200, 200}};
    for (const QSize size : sizes) {
        newTile(size.width() * 15, size.height() * 15);
        ASSERT_EQ(prog->MasterTile().image().size(), size);
        for (const Pass& pass : passes()) {
            paintTile(onMaster);
            prog->ScratchTile().setPicture(pictureOf(size, onScratch));
            PictureBox master = detached(prog->MasterTile()), scratch = detached(prog->ScratchTile());
            Random random;
            ResumeNext step;
            FigureContext context{master, scratch, random, PictureFirst, PictureSecond, step, [](Color) {}, [] {}};
            pass.reference(context);
            click(pass.button);
            const QImage expected = (pass.intoScratch ? scratch : master).image();
            const std::string where = "button " + std::to_string(pass.button) + " on " + std::to_string(size.width()) +
                                      " x " + std::to_string(size.height());
            ASSERT_EQ(prog->MasterTile().image(), expected) << where;
            // Where the pen was left, as the next figure drawn finds it.
            EXPECT_EQ(prog->ScratchTile().currentX(), scratch.currentX()) << where;
            EXPECT_EQ(prog->ScratchTile().currentY(), scratch.currentY()) << where;
        }
    }
}

// The tiles always share one size, but a figure given two surfaces of different sizes still draws
// what the reference draws: each reads and writes only where both reach.
TEST(PassesOnSurfacesOfTwoSizes, EveryFigureDrawsWhatTheReferenceDraws) {
    struct Figures {
        int button;
        Figure figure;
        std::function<void(FigureContext&)> reference;
    };
    std::vector<Figures> figures{
        {55, enlargeDots, reference::enlargeDots},
        {91, greyConversionPass(91), [](FigureContext& c) { reference::greyConversion(c, 1); }},
        {41, channelStepPass(41), [](FigureContext& c) { reference::channelStep(c, 41); }}};
    for (int button : {64, 65, 60, 62, 63, 61})
        figures.push_back({button, turnFigure(button), [button](FigureContext& c) { reference::turn(c, button); }});
    const std::pair<QSize, QSize> sizes[] = {
        {{12, 9}, {9, 12}}, {{12, 9}, {15, 14}}, {{15, 14}, {12, 9}}, {{7, 20}, {20, 7}}, {{20, 20}, {20, 23}}};
    for (const Figures& f : figures) {
        for (const auto& [masterSize, scratchSize] : sizes) {
            auto surfaces = [&] {
                std::array<PictureBox, 2> boxes;
                boxes[0].setWidth(masterSize.width() * 15);
                boxes[0].setHeight(masterSize.height() * 15);
                boxes[0].setPicture(pictureOf(masterSize, onMaster));
                boxes[1].setWidth(scratchSize.width() * 15);
                boxes[1].setHeight(scratchSize.height() * 15);
                boxes[1].setPicture(pictureOf(scratchSize, onScratch));
                return boxes;
            };
            auto ours = surfaces(), theirs = surfaces();
            Random random;
            ResumeNext step;
            auto context = [&](std::array<PictureBox, 2>& b) {
                return FigureContext{b[0], b[1], random, PictureFirst, PictureSecond, step, [](Color) {}, [] {}};
            };
            FigureContext ourContext = context(ours), theirContext = context(theirs);
            f.figure(ourContext);
            f.reference(theirContext);
            for (int i = 0; i < 2; ++i)
                ASSERT_EQ(ours[i].image(), theirs[i].image()) << "button " << f.button << " surface " << i << " of "
                                                              << masterSize.width() << " x " << masterSize.height();
        }
    }
}

}  // namespace
}  // namespace kv::test

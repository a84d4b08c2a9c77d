/*
 * Checks the table that links button numbers to toolbox commands and hands each command one shared
 * site. Each test fills a fresh table with small lambdas that count their calls or record the site
 * they receive, then clicks numbers and compares those records. The lambdas never call into the
 * site, so no window or dialog is needed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/CommandSite.h"
#include "app/ToolboxCommands.h"

namespace kv::test {
namespace {

// The table only hands its site on, so a site that refuses every part is enough to tell it apart.
class UnusedSite : public CommandSite {
public:
    PictureBox& masterTile() override { throw std::logic_error("unused"); }
    PictureBox& scratchTile() override { throw std::logic_error("unused"); }
    ToolboxParts toolbox() override { throw std::logic_error("unused"); }
    Random& random() override { throw std::logic_error("unused"); }
    Dialogs& dialogs() override { throw std::logic_error("unused"); }
    CommonDialog& openDialog() override { throw std::logic_error("unused"); }
    void takeSnapshot() override {}
    void splitColor(Color) override {}
    void copyMasterIntoTiles(ResumeNext&) override {}
    void propagateScratchTile() override {}
    void ignoreNextCanvasMouse() override {}
    void show(AnyFormSlot&) override {}
};

// The constructor leaves the pixels unset, so the fill is what lets two pictures of one colour
// compare equal.
QImage plainPicture(QRgb color) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class ToolboxCommandTable : public ::testing::Test {
protected:
    // Declared before the table, which is constructed from it.
    UnusedSite site;
    ToolboxCommands commands{site};
};

TEST_F(ToolboxCommandTable, AClickIsHandedTheTablesSiteAndAnUnregisteredNumberDoesNothing) {
    std::vector<CommandSite*> clickedOn;
    commands.add(41, [&](CommandSite& s) { clickedOn.push_back(&s); });
    commands.click(41);
    commands.click(42);
    // One entry with this very address settles both points: 41 received the table's own site, and
    // 42 added no call.
    EXPECT_EQ(clickedOn, std::vector<CommandSite*>{&site});
    EXPECT_EQ(commands.find(42), nullptr);
}

TEST_F(ToolboxCommandTable, ASecondRegistrationOfANumberIsRefusedAndTheFirstStays) {
    int first = 0, second = 0;
    commands.add(41, [&](CommandSite&) { ++first; }, [] { return plainPicture(qRgb(1, 2, 3)); });
    // The refused call carries no picture, so the one compared below can only come from the first
    // registration.
    EXPECT_THROW(commands.add(41, [&](CommandSite&) { ++second; }), std::logic_error);
    commands.click(41);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(commands.find(41)->picture(), plainPicture(qRgb(1, 2, 3)));
    EXPECT_EQ(commands.all().size(), 1u);
}

TEST_F(ToolboxCommandTable, AStandInReplacesARegisteredCommandOnlyByAnExplicitCall) {
    int first = 0, standIn = 0;
    commands.add(41, [&](CommandSite&) { ++first; });
    commands.replace(41, [&](CommandSite&) { ++standIn; });
    commands.click(41);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(standIn, 1);
    // Replacing needs an existing entry: 42 throws, and the failed call must not leave an entry
    // behind.
    EXPECT_THROW(commands.replace(42, [](CommandSite&) {}), std::logic_error);
    EXPECT_EQ(commands.find(42), nullptr);
}

}  // namespace
}  // namespace kv::test

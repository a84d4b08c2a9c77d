/*
 * Checks the solid fill, the prompted random dots and the clock-seeded specks by predicting which
 * colour they leave on the tile's pixels. The random tests copy the program's generator before the
 * click, replay the expected draws on the copy and compare both the picture and the point the
 * program's generator has reached. They therefore depend on the number and order of draws: two per
 * dot, x before y. Copies keep the replay from moving the program's own sequence.
 */
#include <QTime>
#include <optional>
#include <set>

#include "backgrounds/PatternFixture.h"
#include "platform/runtime/Random.h"

namespace kv::test {
namespace {

constexpr int RandomDots = 40;
constexpr int RandomSpecks = 52;

// Takes the generator by value, so the caller's copy stays where it is. The result is draw number
// draws + 1: with 0 it is simply the next value.
float nextAfter(Random random, int draws) {
    for (int i = 0; i < draws; ++i) random.next();
    return random.next();
}

}  // namespace

class PatternFill : public PatternTest {};

TEST_F(PatternFill, FillsWithTheSecondColorInAnyUnitAndKeepsTheWidePen) {
    for (const TileSize& size : {DefaultTile, WideOf128By80}) {
        // The fill must reach the tile's edges whatever unit the tile is in, and must leave that
        // unit as it found it.
        for (ScaleMode unit : {ScaleMode::Twips, ScaleMode::Points, ScaleMode::Pixels}) {
            SCOPED_TRACE(::testing::Message() << size.pixelsWide << " in unit " << int(unit));
            newTile(size);
            master().setScaleMode(unit);
            click(3);
            EXPECT_TRUE(matches([](int, int) { return Second; }));
            EXPECT_EQ(master().scaleMode(), unit);
            // The fill leaves its 8000-wide pen set, whereas the dots and specks below leave a
            // width of 1.
            EXPECT_EQ(master().drawWidth(), 8000);
            EXPECT_EQ(master().backColor(), Second);
            expectUndoRestoresTheOldPicture();
        }
    }
}

class PatternRandomDots : public PatternTest {
protected:
    // The picture that `dots` dots drawn from `random` give, one pixel each, x then y per dot.
    Expected dotsFrom(Random random, int dots) {
        const int w = master().pixelWidth(), h = master().pixelHeight();
        // The returned function outlives this call, so it shares ownership of the set instead of
        // referring to a local.
        auto hit = std::make_shared<std::set<std::pair<int, int>>>();
        for (int i = 0; i < dots; ++i) {
            const float x = random.next() * float(w);
            const float y = random.next() * float(h);
            // A coordinate close to the far side can round up to w or h, as 127.6 does to 128 on a
            // 128-pixel tile. Such a dot uses up its two draws but lies off the tile, where
            // matches never asks for it.
            hit->insert({int(roundHalfEven(x)), int(roundHalfEven(y))});
        }
        return [hit](int x, int y) { return hit->count({x, y}) ? Second : First; };
    }
};

TEST_F(PatternRandomDots, AsksThenDrawsOneDotMoreThanTheAnswerFromTheOneGenerator) {
    struct Case {
        const char* answer;
        int dots;
    };
    // The answer is rounded half to even and one dot is added: 2.5 gives 2 and so 3 dots, 3.5
    // gives 4 and so 5. Text after the number is dropped and spaces are skipped, so " 1 2" reads
    // as 12. The answer -1 draws nothing yet still counts as a click with an undo step. With 32767
    // the count of dots itself no longer fits in 16 bits.
    const Case cases[] = {{"0", 1}, {"-1", 0}, {"2.5", 3}, {"3.5", 5}, {"12abc", 13}, {" 1 2", 13},
                          {"3000", 3001}, {"32767", 32768}};
    for (const TileSize& size : {DefaultTile, SquareOf128}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << '"' << c.answer << "\" on " << size.pixelsWide);
            newTile(size);
            const Random before = prog->random;
            dialogs.inputAnswers.push_back(QString(c.answer));
            click(RandomDots);
            EXPECT_EQ(dialogs.inputPrompts.back(), "Enter the number of points:");
            EXPECT_TRUE(matches(dotsFrom(before, c.dots)));
            // Equal next values show that the click used exactly two draws per dot, those off the
            // tile or on an earlier dot included.
            EXPECT_EQ(Random(prog->random).next(), nextAfter(before, 2 * c.dots));
            EXPECT_EQ(prog->ScratchTile().scaleMode(), ScaleMode::Pixels);
            EXPECT_EQ(prog->ScratchTile().drawWidth(), 1);
            expectUndoRestoresTheOldPicture();
        }
    }
}

// Nothing before the first random dots draws from the generator, so every run gives these dots.
TEST_F(PatternRandomDots, StartFromTheGeneratorsFixedSequence) {
    newTile(SquareOf128);
    dialogs.inputAnswers.push_back(QString("20"));
    click(RandomDots);
    EXPECT_TRUE(matches(dotsFrom(Random(), 21)));
}

TEST_F(PatternRandomDots, BadAnswersChangeNothing) {
    // Cancel, text without a number, and numbers beyond the 16-bit range or beyond a double are
    // all refused.
    const std::optional<QString> answers[] = {std::nullopt, QString(""), QString("abc"), QString("40000"),
                                              QString("-40000"), QString("  "), QString("-"), QString("1e999")};
    newTile(DefaultTile);
    const Random before = prog->random;
    const auto undoIndex = prog->history().UndoIndex;
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer ? answer->toStdString() : "Cancel");
        dialogs.inputAnswers.push_back(answer);
        // The command is run directly because the fixture's click expects one more undo step,
        // which a refused answer must not add.
        prog->toolboxCommands.find(RandomDots)->click();
        EXPECT_TRUE(matches([](int, int) { return Old; }));
        EXPECT_TRUE(tilesAlike(*prog));
        EXPECT_EQ(prog->history().UndoIndex, undoIndex);
        EXPECT_EQ(Random(prog->random).next(), Random(before).next());
    }
    // A refused answer is not asked for again: one prompt per answer.
    EXPECT_EQ(dialogs.inputPrompts.size(), std::size(answers));
}

class PatternSpecks : public PatternTest {};

TEST_F(PatternSpecks, SeedsThenScattersAThousandSpecksOfTheFirstColor) {
    newTile(SquareOf128);
    const Random unseeded = prog->random;
    click(RandomSpecks);
    int specks = 0;
    // Any third colour fails the match, since the function then expects Old. The count stays right
    // although matches calls the function a second time for the first wrong pixel: a wrong pixel
    // is never First.
    EXPECT_TRUE(matches([&](int x, int y) {
        const Color c = at(x, y);
        if (c == First) ++specks;
        return c == First ? First : Old;
    }));
    // 1000 draws on 16384 pixels: about 30 land on a pixel already hit.
    EXPECT_LE(specks, 1000);
    EXPECT_GE(specks, 900);
    // Had the click not reseeded the generator, it would now stand exactly 2000 draws past its
    // earlier state.
    EXPECT_NE(Random(prog->random).next(), nextAfter(unseeded, 2000));
    EXPECT_EQ(master().scaleMode(), ScaleMode::Points);
    EXPECT_EQ(master().drawWidth(), 1);
    EXPECT_EQ(prog->SplitRed.toDouble(), redOf(First));
    EXPECT_EQ(prog->SplitBlue, blueOf(First));
    EXPECT_TRUE(dialogs.inputPrompts.empty());
    expectUndoRestoresTheOldPicture();
}

TEST_F(PatternSpecks, DrawsAThousandSpecksFromTheSequenceTheClockSeeded) {
    newTile(SquareOf128);
    const Random unseeded = prog->random;
    constexpr int day = 24 * 60 * 60 * 1000;
    const int before = QTime::currentTime().msecsSinceStartOfDay();
    click(RandomSpecks);
    const int after = QTime::currentTime().msecsSinceStartOfDay();
    // The generator as a clock reading during the click seeded it (the runtime's timer: seconds since
    // midnight in single precision) is the one exactly 2000 draws behind the program's.
    std::optional<Random> seeded;
    // The modulo carries the range over midnight: with before at 86399990 and after at 5, k runs
    // from 0 to 15.
    for (int k = 0; k <= (after - before + day) % day && !seeded; ++k) {
        // The candidate is reseeded from the state before the click, not from a fresh generator,
        // so it takes the same path as the program's.
        Random candidate = unseeded;
        candidate.randomize(static_cast<float>((before + k) % day / 1000.0));
        if (nextAfter(candidate, 2000) == Random(prog->random).next()) seeded = candidate;
    }
    ASSERT_TRUE(seeded) << "no seed of the click's time lies 2000 draws behind the generator";
    // Each speck takes x then y from the sequence, as points of the 96-point tile.
    std::set<std::pair<int, int>> specks;
    for (int k = 0; k < 1000; ++k) {
        // The tile's 1920 twips are 96 points at 20 twips each, shown on 128 pixels.
        const float x = seeded->next() * 96.0f;
        const float y = seeded->next() * 96.0f;
        specks.insert({master().toPixel(x), master().toPixel(y)});
    }
    EXPECT_TRUE(matches([&](int x, int y) { return specks.count({x, y}) ? First : Old; }));
}

}  // namespace kv::test

/*
 * Replays the kept input files through the fuzz targets as an ordinary test. setUp comes first,
 * then each target gets the files of the folder that bears its name. A separate test pins the one
 * number text that the runtime writes but refuses to read back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cfloat>

#include "FuzzTargets.h"
#include "platform/runtime/Numbers.h"
#include "support/TestFiles.h"

using namespace kv;
using namespace kv::fuzz;

// Every kept input, crash and seed alike, runs through its target; a broken rule aborts the run.
TEST(FuzzRegressions, EveryKeptInputPassesItsTarget) {
    setUp();
    int replayed = 0;
    for (const Target& target : targets()) {
        const QDir folder(QStringLiteral(KELVORA_FUZZ_INPUTS "/") + QString::fromStdString(target.name));
        const QStringList names = folder.entryList(QDir::Files);
        // QDir also lists nothing for a folder that does not exist, so a target without kept
        // inputs fails here.
        EXPECT_FALSE(names.isEmpty()) << target.name;
        for (const QString& name : names) {
            SCOPED_TRACE(target.name + "/" + name.toStdString());
            const QByteArray bytes = test::readAll(folder.filePath(name));
            target.run({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}

TEST(FuzzRegressions, TheMostNegativeDoubleKeepsItsUnreadableText) {
    EXPECT_EQ(numberToText(-DBL_MAX), KnownUnreadableText);
    EXPECT_EQ(test::errorOf([] { toNumber(KnownUnreadableText); }), ErrOverflow);
}

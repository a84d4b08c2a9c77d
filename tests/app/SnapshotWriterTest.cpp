// The snapshot writer alone, on a private folder of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>

#include "app/PrivateFolder.h"
#include "app/SnapshotWriter.h"
#include "platform/files/PictureFile.h"

namespace kv::test {

class SnapshotWriting : public ::testing::Test {
protected:
    // Asks the folder for its path on each call, and names the file with the same function the
    // program uses.
    QString file(std::int32_t n) { return folder.ready() + QLatin1Char('/') + snapshotFileName(n); }
    static QImage solid(QRgb colour) {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }
    QRgb inFile(std::int32_t n) { return LoadPicture(file(n)).pixel(0, 0); }
    std::vector<std::uint64_t> serials() {
        std::vector<std::uint64_t> found;
        for (const SnapshotWriter::Result& r : writer.takeResults()) found.push_back(r.serial);
        return found;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // writer goes while its folder and the counter its callback raises still exist.
    PrivateFolder folder;
    // Atomic, because the callback may come from another thread than the test's.
    std::atomic<int> reports = 0;
    SnapshotWriter writer{folder, [this] { ++reports; }};
};

TEST_F(SnapshotWriting, WritesOfOneNumberLandInTheOrderAsked) {
    // Unheld, so some writes are under way while the next ones queue.
    for (std::uint64_t i = 1; i <= 40; ++i) writer.write(7, i, solid(qRgb(int(i), 0, 0)));
    writer.waitUntilIdle();
    // Each picture's red is its serial, so the pixel tells which write landed last.
    EXPECT_EQ(inFile(7), qRgb(40, 0, 0));
    const std::vector<std::uint64_t> done = serials();
    ASSERT_FALSE(done.empty());
    // A waiting write may be replaced by a newer one, so there can be fewer than 40 results. Those
    // that remain must be in rising order and end with 40.
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    EXPECT_EQ(done.back(), 40u);
    EXPECT_EQ(reports, int(done.size()));
}

TEST_F(SnapshotWriting, AQueuedWriteGivesWayToANewerOneOfItsNumber) {
    // While the writer is held nothing leaves the queue, so write 3 is certain to find write 1
    // still waiting.
    writer.setHeld(true);
    writer.write(1, 1, solid(qRgb(255, 0, 0)));
    writer.write(2, 2, solid(qRgb(0, 255, 0)));
    writer.write(1, 3, solid(qRgb(0, 0, 255)));
    // Returns although two writes are waiting: a held writer counts as idle.
    writer.waitUntilIdle();
    EXPECT_FALSE(QFileInfo::exists(file(1)));
    writer.setHeld(false);
    writer.waitUntilIdle();
    // Serial 1 is gone without a result, and its replacement comes after write 2 instead of taking
    // the old place in the queue.
    EXPECT_EQ(serials(), (std::vector<std::uint64_t>{2, 3}));
    EXPECT_EQ(inFile(1), qRgb(0, 0, 255));
    EXPECT_EQ(inFile(2), qRgb(0, 255, 0));
}

TEST_F(SnapshotWriting, ADeleteAfterAWriteDeletesWhatWasWrittenAndDropsTheWriteStillWaiting) {
    writer.write(3, 1, solid(qRgb(255, 0, 0)));
    writer.waitUntilIdle();
    writer.setHeld(true);
    writer.write(3, 2, solid(qRgb(0, 255, 0)));
    writer.remove(3);
    writer.remove(4);  // never written: nothing to do
    writer.setHeld(false);
    writer.waitUntilIdle();
    EXPECT_FALSE(QFileInfo::exists(file(3)));
    // Neither the dropped write 2 nor the two deletes leave a result.
    EXPECT_EQ(serials(), std::vector<std::uint64_t>{1});
}

TEST_F(SnapshotWriting, AFailedWriteIsReportedAndTheNextOnesGoOn) {
    ASSERT_TRUE(QDir().mkdir(file(5)));  // a folder under the file's name: no write, even as root
    writer.write(5, 1, solid(qRgb(255, 0, 0)));
    writer.write(6, 2, solid(qRgb(0, 255, 0)));
    writer.waitUntilIdle();
    // The failed write has a result too, in the order asked, and is counted in the reports.
    const std::vector<SnapshotWriter::Result> done = writer.takeResults();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].number, 5);
    EXPECT_FALSE(done[0].written);
    EXPECT_EQ(done[1].number, 6);
    EXPECT_TRUE(done[1].written);
    EXPECT_EQ(inFile(6), qRgb(0, 255, 0));
    EXPECT_EQ(reports, 2);
}

}  // namespace kv::test

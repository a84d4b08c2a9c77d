#pragma once
// The BMP corpus of the shared test data beside the project. A test that reads it skips, saying
// where it looked, when the data is not there, and tells how many of its files it read.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <iostream>

namespace kv::test {

inline QString corpusPath(const QString& relative = {}) {
    const QString folder = QStringLiteral(KELVORA_TESTDATA "/bmpsuite");
    return relative.isEmpty() ? folder : folder + '/' + relative;
}

inline bool corpusPresent() { return QDir(corpusPath()).exists(); }

inline void reportCorpusFiles(int count) {
    ::testing::Test::RecordProperty("corpus_files", count);
    std::cout << "read " << count << " files of the corpus in " << corpusPath().toStdString() << "\n";
}

}  // namespace kv::test

#define KV_SKIP_WITHOUT_CORPUS()                                                                        \
    if (!::kv::test::corpusPresent())                                                                   \
    GTEST_SKIP() << "the shared test data is not beside the project: no folder "                         \
                 << ::kv::test::corpusPath().toStdString()

#pragma once
// Small helpers the tests share: a file's bytes in and out, and the error number a call raises.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <sys/resource.h>

#include <functional>

#include "platform/RuntimeError.h"

namespace kv::test {

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The number of the run-time error the call raises, 0 when it raises none.
inline int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// A limit on the size of any file this process writes, for as long as it lives: writes beyond it
// fail, for root too. The program ignores the signal the limit would otherwise end it with.
class FileWriteLimit {
public:
    explicit FileWriteLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileWriteLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
    FileWriteLimit(const FileWriteLimit&) = delete;
    FileWriteLimit& operator=(const FileWriteLimit&) = delete;

private:
    rlimit before_{};
};

}  // namespace kv::test

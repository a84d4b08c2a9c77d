#pragma once
// Small helpers the tests share: a file's bytes in and out, and the error number a call raises.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "platform/runtime/RuntimeError.h"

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

// Lowers the largest file this process may write, so a save fails part way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int);
};

// A limit on the size of any file this process writes, for as long as it lives: writes beyond it
// fail, for root too. Unlike FileSizeLimit it leaves the signal the limit raises alone: the program
// must ignore it itself.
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

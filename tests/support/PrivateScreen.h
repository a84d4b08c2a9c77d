#pragma once
// The server number a test's xvfb-run starts its screen on. xvfb-run -a looks for a free number
// and then starts the server, so two tests starting at once can pick the same one and the second
// fails; a number of the test process's own keeps them apart.
#include <QStringList>
#include <unistd.h>

namespace kv::test {

inline QStringList privateScreenArguments() {
    return {QStringLiteral("-n"), QString::number(1000 + ::getpid() % 50000)};
}

}  // namespace kv::test

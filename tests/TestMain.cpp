// Runs every test headless: the offscreen platform and a private HOME, so no test needs a display
// or writes the user's settings. Each room of tests starts the least application object its units
// need (KELVORA_TEST_APPLICATION), so a room's tests link that room alone.
#include <gtest/gtest.h>

#include KELVORA_TEST_APPLICATION_HEADER
#include <QTemporaryDir>

namespace {
// The offscreen platform says it cannot raise or size windows; that is not news to a test.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    qt_message_output(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietHandler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    KELVORA_TEST_APPLICATION app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

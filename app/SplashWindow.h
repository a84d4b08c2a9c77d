#pragma once
// The splash: the start-up window. Its load runs the whole start-up; a click or 2000 ms close it.
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/FormSlot.h"

namespace kv {

class SplashWindow : public Form {
    Q_OBJECT
public:
    // Its load loads the main window, the frame of the whole program.
    explicit SplashWindow(AnyFormSlot& mainWindow);
    void Form_Load() override;
    void Form_Click();
    void closeTimerTick();

    Timer* closeTimer;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QImage picture_;
    AnyFormSlot& mainWindow_;
};

}  // namespace kv

#pragma once
// The "Zoom" window: a magnified view of the tile around the zoom point.
#include "platform/Form.h"

namespace kv {

class ZoomWindow : public Form {
    Q_OBJECT
public:
    ZoomWindow();
};

}  // namespace kv

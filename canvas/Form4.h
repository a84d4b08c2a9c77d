#pragma once
// The "Zoom" window: a magnified view of the tile around the zoom point.
#include "platform/Form.h"

namespace kv {

class Form4 : public Form {
    Q_OBJECT
public:
    Form4();
};

}  // namespace kv

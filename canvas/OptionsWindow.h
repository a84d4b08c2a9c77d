#pragma once
// The "Options" window: the current tool's pen width and parameters.
#include "platform/Form.h"

namespace kv {

class OptionsWindow : public Form {
    Q_OBJECT
public:
    OptionsWindow();
};

}  // namespace kv

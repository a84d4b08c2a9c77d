#pragma once
// The "Options" window: the current tool's pen width and parameters.
#include "platform/Form.h"

namespace kv {

class Form7 : public Form {
    Q_OBJECT
public:
    Form7();
};

}  // namespace kv

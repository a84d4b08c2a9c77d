#pragma once
// The "Text edit" window: the text tool's text and font.
#include "platform/Form.h"

namespace kv {

class Form9 : public Form {
    Q_OBJECT
public:
    Form9();
};

}  // namespace kv

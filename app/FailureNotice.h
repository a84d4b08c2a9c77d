#pragma once
// A failure that repeats is said once: at the first failure of a run of failures, and again only
// after a success in between.
#include <utility>

namespace kv {

class FailureNotice {
public:
    // Whether this failure is the first of its run, the one to say.
    bool firstOfRun() { return !std::exchange(failing_, true); }
    void succeeded() { failing_ = false; }

private:
    bool failing_ = false;
};

}  // namespace kv

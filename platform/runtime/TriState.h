#pragma once
// A flag that starts empty and is later set to true or false; empty and false read alike wherever
// the program asks whether the flag is true.
namespace kv {

class TriState {
public:
    enum Value { Empty, False, True };

    TriState(Value v = Empty) : value_(v) {}

    bool isTrue() const { return value_ == True; }
    bool isEmpty() const { return value_ == Empty; }
    Value value() const { return value_; }

    friend bool operator==(TriState a, TriState b) = default;

private:
    Value value_;
};

}  // namespace kv

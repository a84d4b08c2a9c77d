#pragma once
// The fuzz targets: each takes any bytes and either handles them or stops the process where a
// rule of the code it drives is broken. libFuzzer runs them (`make fuzz`); the replay test runs the
// inputs kept under inputs/<target>/ through the same functions in every test run.
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kv::fuzz {

using Input = std::span<const std::uint8_t>;

struct Target {
    std::string name;
    void (*run)(Input);
};

// Prepares the process once: a small allocation limit so huge pictures are refused quickly, and
// Qt's decoder warnings kept quiet.
void setUp();

const std::vector<Target>& targets();

// The number target's known case, kept as the runtime has it: the text of the most negative
// double (and of the largest one) has its 15 digits rounded away from zero, past the range of a
// double, so it does not read back as a number. No user path reaches it.
extern const char* const KnownUnreadableText;
bool isKnownUnreadable(const QString& text);

}  // namespace kv::fuzz

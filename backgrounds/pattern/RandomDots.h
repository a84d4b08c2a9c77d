#pragma once
// Random dots of the second colour on a plain first-colour tile, after asking how many, and random
// specks of the first colour over the tile's picture. Both draw from the program's one generator,
// x then y per dot; only the specks seed it from the clock.
#include <cstdint>
#include <optional>

#include <QString>

#include "app/CommandFrame.h"

namespace kv {

// The count n an answer to the prompt gives (n + 1 dots are drawn): the number at its start, rounded
// half to even. None for Cancel, for an answer that does not start with a number and for one beyond
// the 16-bit range: such an answer leaves the tile alone.
std::optional<std::int16_t> dotCount(const std::optional<QString>& answer);

// The scratch tile filled with the first colour, then n + 1 dots (none when n is negative).
TileCommand randomDots(std::int16_t n);
// `count` specks of the first colour at random points of the whole tile, after seeding the generator.
TileCommand randomSpecks(int count);

// Asks first, so that an answer that asks for nothing takes no snapshot and fills nothing.
void askRandomDots(CommandSite& site);

}  // namespace kv

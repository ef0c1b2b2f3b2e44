// Numbers as the suite reads and writes them.
#pragma once

#include <cmath>
#include <cstdint>

namespace wordlist {

// Halves go to the even neighbour, everywhere in the suite.
inline double roundHalfEven(double value) { return std::nearbyint(value); }
inline std::int64_t roundHalfEvenToInt(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

} // namespace wordlist

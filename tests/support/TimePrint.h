// Game times in test messages: ticks, with the seconds they stand for.
#pragma once

#include <ostream>

#include "engine/core/Time.h"

namespace eng {

inline void PrintTo(const Duration& d, std::ostream* os) { *os << d.Ticks() << " ticks (" << d.Seconds() << " s)"; }
inline void PrintTo(const Instant& i, std::ostream* os) { *os << "tick " << i.Ticks() << " (" << i.Seconds() << " s)"; }

}  // namespace eng

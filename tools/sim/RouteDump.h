#pragma once
// The route dump: every route that an airport's folder registers, built on a spare slot of
// a shift of that airport, with its points as the engine holds them (in table order), and
// the airport record's runways and gates. Tools that draw or check routes read this
// instead of the C++ sources.
#include <iosfwd>

namespace sim {

// Writes the dump of airport 1 to 6 as JSON to `out`; 2 with a message on `err` for any
// other number.
int dumpRoutes(int airport, std::ostream& out, std::ostream& err);

}  // namespace sim

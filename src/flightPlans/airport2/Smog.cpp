/*
 * Builds the "Smog" clip under the name that Airport2Hook reports when adding or removing it.
 */
#include "flightPlans/airport2/Smog.h"

#include "flightPlans/FieldProp.h"

namespace airport2 {

Smog::Smog(const platform::Catalog& catalog) : platform::Clip(catalog, "Smog") {
  name = "smogOverlay";
  fieldProp::letPointerThrough(*this);
}

}  // namespace airport2

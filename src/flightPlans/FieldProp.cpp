/*
 * Turns off both mouse flags of a picture, one for itself and one for its children.
 */
#include "flightPlans/FieldProp.h"

namespace fieldProp {

void letPointerThrough(platform::DisplayObject& prop) {
  prop.mouseEnabled = false;
  prop.mouseChildren = false;
}

}  // namespace fieldProp

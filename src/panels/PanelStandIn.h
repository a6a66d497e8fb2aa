#pragma once
// A plain panel that stands for the panel class of a flight phase until that class
// exists: it shows the class's title and its close button, and no command buttons.
#include <string>

#include "panels/PanelSuper.h"

class PanelStandIn : public PanelSuper {
 public:
  PanelStandIn(Level& p, Aircraft& aircraft, const std::string& panelClass,
               const std::string& infoParameter);
  std::string panelClass;  // the panel class it stands for ("Panel_inbound", ...)
};

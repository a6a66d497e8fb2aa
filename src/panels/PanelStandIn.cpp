/*
 * Builds a bare panel through the base constructor and names it by class.
 */
#include "panels/PanelStandIn.h"

PanelStandIn::PanelStandIn(Level& p, Aircraft& aircraft, const std::string& panelClass,
                           const std::string& infoParameter)
    : PanelSuper(p, aircraft, infoParameter), panelClass(panelClass) {
  name = panelClass;
}

#pragma once
// Airport 5's carrier routes, registered by class name.
class RouteRegistry;

namespace airport5 {

void registerRoutes(RouteRegistry& registry);

}  // namespace airport5

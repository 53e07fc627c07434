#pragma once

// A request that the main store run its transition-in steps again. Which storefront it is to show
// (StorefrontContextChangedEvent) is raised by the storefronts manager and declared with it.

#include "features/economy/store/StorefrontsManager.h"

namespace ruvo::ui {

struct ForceStoreFrontTransitionInEvent { };

} // namespace ruvo::ui

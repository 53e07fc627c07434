#pragma once

#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

// The banner advert's view: the space at the bottom of the screen in which the platform SDK draws the advert. Loaded
// through the scene loader by the screens that carry the banner.
class BannerAdViewModel final : public ViewModel { };

} // namespace ruvo::ui

#pragma once

#include "platform/engine/Value.h"

#include <string>

namespace ruvo {

// What to instantiate from which bundle, with the data for the instance's view model.
struct AssetBundleSpawnSetting {
    std::string BundleName;
    std::string AssetName;
    engine::Value Data;
};

} // namespace ruvo

#pragma once

// What a shiny tier's AnimationConfigJson says about its dice effects, and the vanity screens' news that the equipped
// item changed. The JSON comes from the server: it is depth-checked before it is parsed, and a text that is not an
// object of the expected shape gives no data. Main thread only.

#include "platform/engine/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::ui {

// One effect of a shiny die: a template of the scene's manifest (PrefabID) or a bundle asset.
struct ShinyBehaviourData {
    bool IsEnabled = false;
    bool IsAssetBundle = false;
    std::string AssetName;
    std::string BundleName;
    std::string PrefabID;
};

struct ShinyDazuData {
    std::vector<ShinyBehaviourData> BehaviourStack;
    engine::Color InnerGlowColor {0, 0, 0, 0};

    // The deepest nesting a tier's JSON may have (object, stack, behaviour, colour).
    static constexpr int MaxJsonDepth = 8;
    // None for a text nested deeper than MaxJsonDepth, one that does not parse or that is not a JSON object. Absent
    // fields keep their defaults; a field of the wrong type fails the whole text.
    static std::optional<ShinyDazuData> FromJson(std::string_view json);
};

} // namespace ruvo::ui

#pragma once

// What the commodity icons ask of the family emblems: the low-resolution picture of an emblem part. The emblem
// manager registers under IEmblemManager while the families feature runs; until it is built nothing is registered
// and an emblem core's icon is none. Main thread.

#include <functional>
#include <memory>
#include <string>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

enum class EmblemComponent { Core = 0, Border = 1, DecorationFront = 2, DecorationBack = 3 };

class IEmblemManager {
public:
    virtual ~IEmblemManager() = default;
    // Answers at once with the part's picture of that id from its atlas, or none while the atlas is not loaded.
    virtual void GetLowResImage(EmblemComponent component, const std::string& emblemId,
        std::function<void(std::shared_ptr<uikit::Sprite>)> handler)
        = 0;
};

} // namespace ruvo::ui

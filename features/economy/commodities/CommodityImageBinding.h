#pragma once

// An image binding that shows the icon of the commodity key bound to it (a string), fetched from
// CommoditySpriteHelper with the binding as requester. Its start waits, on the framework's persistent host, until
// the helper is registered and has initialised, so no key arrives before the icons can be had. A later key replaces
// the earlier one (whichever answer comes last shows); an answer after the binding's destruction is ignored. A value
// that is not a string warns and leaves the image as it is. Main thread.

#include "platform/engine/Routine.h"
#include "ui/bindings/ImageBindings.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

class CommodityImageBinding final : public ImageBinding {
public:
    // Settings: the large icon; the alternative (perspective) picture of a die.
    bool _useLargeImages = false;
    bool _useAltTexture = false;

    static void Register(engine::TypeRegistry& registry);

    void ReceiveValue(const engine::Value& value) override;
    void SpriteHandler(std::shared_ptr<uikit::Sprite> sprite);
    const std::optional<std::string>& CommodityKey() const { return _commodityKey; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartWhenReady();

    std::optional<std::string> _commodityKey;
    engine::Coroutine _startRoutine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui

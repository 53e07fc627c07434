#pragma once

// The looks of the store's entry cells and the store overlay's place. StoreStaticSkins holds one skin per kind of
// store entry (StoreType), set in the scene, and registers itself in the service locator while it lives; the entry
// cells ask it for the skin of their kind (the kind's first holder, else the default: the first Normal holder).
// StoreOverlayPositionBinding moves a rectangle of the store to the point the store screen publishes, keeping its
// width. Main thread.

#include "features/gameboard/GameboardStaticSkins.h"
#include "platform/engine/Value.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo::uikit {
class RectTransform;
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

enum class StoreType : std::int32_t { Normal = 0, SaleSingle = 1, SaleMultiple = 2 };

struct StoreSkinData {
    std::shared_ptr<uikit::Sprite> backgroundSprite;
    engine::Color backgroundColour {1, 1, 1, 1};
    engine::Color entryShadowColor {0, 0, 0, 0.35F};
    engine::Color textColor {0, 0, 0, 1};
    engine::Color extraValueTextColor {0, 0, 0, 1};
    engine::Color separatorColor {0, 0, 0, 0.2F};
    engine::Color timerColor {0, 0, 0, 1};
    engine::Color badgeColor {1, 1, 1, 1};
};

class StoreStaticSkins final : public StaticSkins<StoreType, StoreSkinData> {
public:
    using StoreSkinHolder = SkinHolder;

    // Set before the component wakes (the scene's list); none means the scene has no skins.
    std::optional<std::vector<StoreSkinHolder>> _storeStaticSkins;

    // None without holders; else the first holder's of that type, else the default skin (none without one).
    std::shared_ptr<StoreSkinData> GetDefaultSkinDataForType(StoreType type) const;
    bool HasDefaultSkin() const { return _defaultSkin != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The skins the game ships, built in code in its palette: Normal, SaleSingle and SaleMultiple.
std::vector<StoreStaticSkins::StoreSkinHolder> BuildDefaultStoreSkins();

class StoreOverlayPositionBinding final : public PropertyBinding {
public:
    static void Register(engine::TypeRegistry& registry);
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    uikit::RectTransform* _rectTransform = nullptr;
};

} // namespace ruvo::ui

/*
 * Supplies the colours of store entries by store type and places the store overlay. On waking, the
 * skin holder registers itself as a service and picks the first Normal holder as default; later
 * lookups by type fall back to that default. The overlay binding turns each received point into a
 * new position for its rectangle.
 */
#include "features/economy/store/StoreStaticSkins.h"

#include "core/common/CommonServiceFactory.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ruvo::ui {

void StoreStaticSkins::Awake()
{
    // The aliasing pointer owns nothing, so the service locator never deletes the component;
    // OnDestroy must therefore take it out. Registering comes before the check, so the service can
    // be found even without skins.
    CommonServiceFactory::Register<StoreStaticSkins>(std::shared_ptr<StoreStaticSkins>(std::shared_ptr<void>(), this));
    if (!_storeStaticSkins) {
        engine::Console::LogError("There are no skins!");
        return;
    }
    const StoreSkinHolder* normal = nullptr;
    for (const auto& holder : *_storeStaticSkins)
        if (holder.dataType == StoreType::Normal) {
            normal = &holder;
            break;
        }
    Init(normal);
    if (!_defaultSkin)
        engine::Console::LogError("Default skin can't be null!");
}

void StoreStaticSkins::OnDestroy()
{
    // Unregisters only itself, so another instance registered since then stays in place.
    if (CommonServiceFactory::GetServiceIfExists<StoreStaticSkins>() == this)
        CommonServiceFactory::Unregister<StoreStaticSkins>();
}

std::shared_ptr<StoreSkinData> StoreStaticSkins::GetDefaultSkinDataForType(StoreType type) const
{
    if (!_storeStaticSkins)
        return nullptr;
    for (const auto& holder : *_storeStaticSkins)
        if (holder.dataType == type)
            return GetSkinData(&holder);
    return GetSkinData(nullptr);
}

std::vector<StoreStaticSkins::StoreSkinHolder> BuildDefaultStoreSkins()
{
    using scenes::Palette;
    const auto skin = [](engine::Color background, engine::Color badge, engine::Color text) {
        auto data = std::make_shared<StoreSkinData>();
        data->backgroundColour = background;
        data->textColor = text;
        data->extraValueTextColor = Palette::Alert;
        // The text colour at a quarter of full opacity.
        data->separatorColor = {text.R, text.G, text.B, 0.25F};
        data->timerColor = Palette::Alert;
        data->badgeColor = badge;
        return data;
    };
    return {
        {StoreType::Normal, skin(Palette::Paper, Palette::Gold, Palette::Ink)},
        {StoreType::SaleSingle, skin(Palette::Gold, Palette::Alert, Palette::Ink)},
        {StoreType::SaleMultiple, skin(Palette::Sky, Palette::Gold, Palette::White)},
    };
}

void StoreOverlayPositionBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<StoreOverlayPositionBinding, PropertyBinding>("StoreOverlayPositionBinding").Creatable();
}

void StoreOverlayPositionBinding::Start()
{
    // Looked up before the base start, so the rectangle is known if that start delivers a value.
    _rectTransform = GetGameObject().GetComponent<uikit::RectTransform>();
    PropertyBinding::Start();
}

void StoreOverlayPositionBinding::ReceiveValue(const engine::Value& value)
{
    if (!_rectTransform)
        return;
    const auto* given = value.TryGet<uikit::Vector2>();
    const uikit::Vector2 point = given ? *given : uikit::Vector2 {0, 0};
    // Read before the offset changes, since moving the upper corner alone would alter the width.
    // The width is then restored, and the horizontal position set last. A value that is not a
    // point counts as {0, 0}.
    const float width = _rectTransform->GetRect().Width;
    _rectTransform->SetOffsetMax(point);
    _rectTransform->SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Horizontal, width);
    _rectTransform->SetAnchoredPosition({point.X, _rectTransform->AnchoredPosition().Y});
}

} // namespace ruvo::ui

/*
 * Turns a bound commodity key into a picture: the key goes to the sprite helper, and the sprite
 * that comes back is fed to the base image binding as if it were the bound value. The start
 * routine and the sprite callbacks can outlive the component, so they hold weak copies of _alive
 * and test them before touching it. OnDestroy ends the flag before anything else.
 */
#include "features/economy/commodities/CommodityImageBinding.h"

#include "core/common/CommonServiceFactory.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "platform/engine/Console.h"
#include "platform/engine/Reflection.h"
#include "ui/framework/viewmodel/TandriApplication.h"

namespace ruvo::ui {

void CommodityImageBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<CommodityImageBinding, ImageBinding>("CommodityImageBinding")
        .Creatable()
        .Setting("_useLargeImages", &CommodityImageBinding::_useLargeImages)
        .Setting("_useAltTexture", &CommodityImageBinding::_useAltTexture);
}

void CommodityImageBinding::Start()
{
    // The base start (the bind and its first value) runs once the helper is ready; the routine lives on the
    // framework's host, so that it is not stopped while this object is inactive.
    _startRoutine = TandriApplication::StartApplicationCoroutine(StartWhenReady(), "CommodityImageBinding.Start");
}

engine::Routine CommodityImageBinding::StartWhenReady()
{
    // Taken before the first wait; after a wait the component may be gone, and only the routine's
    // own copy may then be read.
    const std::weak_ptr<bool> alive = _alive;
    const auto registered = [] { return CommonServiceFactory::ServiceExists<CommoditySpriteHelper>(); };
    co_await engine::WaitUntil(registered);
    // The helper is looked up anew at each check, so one that disappears in the meantime just
    // prolongs the wait.
    const auto ready = [] {
        const auto* helper = CommonServiceFactory::GetServiceIfExists<CommoditySpriteHelper>();
        return helper && helper->HasInitialised();
    };
    co_await engine::WaitUntil(ready);
    if (!alive.expired())
        ImageBinding::Start();
}

void CommodityImageBinding::ReceiveValue(const engine::Value& value)
{
    if (value.IsNull())
        return;
    const auto* key = value.TryGet<std::string>();
    if (!key) {
        engine::Console::LogWarning("CommodityImageBinding expects a string");
        return;
    }
    // Kept before the helper is looked up, so CommodityKey() reports the latest key even when no
    // request can be made.
    _commodityKey = *key;
    auto* helper = CommonServiceFactory::GetServiceIfExists<CommoditySpriteHelper>();
    if (!helper)
        return;
    const std::weak_ptr<bool> alive = _alive;
    helper->GetCommoditySprite(
        this, _commodityKey,
        [this, alive](std::shared_ptr<uikit::Sprite> sprite) {
            if (!alive.expired())
                SpriteHandler(std::move(sprite));
        },
        _useLargeImages, EventCurrencyIconSize::XL, 0, _useAltTexture);
}

void CommodityImageBinding::SpriteHandler(std::shared_ptr<uikit::Sprite> sprite)
{
    if (!_alive || !*_alive)
        return;
    // The base version is named explicitly, because this class's own override would reject a
    // sprite as not being a string.
    ImageBinding::ReceiveValue(engine::Value::Boxed(std::move(sprite)));
}

void CommodityImageBinding::OnDestroy()
{
    *_alive = false;
    _alive.reset();
    ImageBinding::OnDestroy();
    // At shutdown the framework's host may already be inactive, and then there is nothing to stop
    // the routine on.
    if (_startRoutine.IsRunning() && TandriApplication::IsActive())
        TandriApplication::StopApplicationCoroutine(_startRoutine, "CommodityImageBinding.Start");
}

} // namespace ruvo::ui

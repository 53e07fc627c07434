#include "features/economy/commodities/CommoditySpriteHelper.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "platform/engine/Routine.h"
#include "services/economy/CommodityService.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/theming/StaticImages.h"

namespace ruvo::ui {

namespace {

constexpr int NormalIconPixels = 128;
constexpr int LargeIconPixels = 256;

engine::Routine AnswerNextFrame(std::shared_ptr<uikit::Sprite> sprite, CommoditySpriteHelper::SpriteHandler handler)
{
    co_await engine::WaitForNextFrame {};
    handler(std::move(sprite));
}

} // namespace

std::shared_ptr<uikit::Sprite> CommoditySpriteHelper::BuiltInSprite(
    const std::string& commodityKey, bool useLargeSprite, std::int32_t quantity)
{
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    const auto manifest = service ? service->CommodityManifest() : nullptr;
    const auto spriteKey = CommodityStringHelper::GetSpriteKey(commodityKey, std::nullopt, manifest);
    const auto found = CommodityStringHelper::Sprites().find(spriteKey);
    if (found != CommodityStringHelper::Sprites().end())
        return CommoditySpriteSheets::ImageSprite(found->second, useLargeSprite ? LargeIconPixels : NormalIconPixels);
    return CommonServiceFactory::GetService<StaticImages>().CommodityImageSprite(
        commodityKey, useLargeSprite, false, quantity);
}

void CommoditySpriteHelper::GetCommoditySprite(const std::optional<std::string>& commodityKey, SpriteHandler handler,
    bool useLargeSprite, EventCurrencyIconSize, std::int32_t quantity, bool)
{
    if (!commodityKey || commodityKey->empty() || !handler)
        return;
    auto sprite = BuiltInSprite(*commodityKey, useLargeSprite, quantity);
    if (!sprite)
        return;
    TandriApplication::StartApplicationCoroutine(
        AnswerNextFrame(std::move(sprite), std::move(handler)), "CommoditySpriteHelper.GetCommoditySprite");
}

} // namespace ruvo::ui

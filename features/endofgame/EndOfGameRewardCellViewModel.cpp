#include "features/endofgame/EndOfGameRewardCellViewModel.h"

#include "core/economy/ICommodityReward.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Reflection.h"
#include "ui/bindings/ImageBindings.h"

#include <memory>

namespace ruvo::ui {

void EndOfGameRewardCellViewModel::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(CommodityTextViewModel)))
        CommodityTextViewModel::Register(registry);
    registry.Define<EndOfGameRewardCellViewModel, CommodityTextViewModel>("EndOfGameRewardCellViewModel").Creatable();
}

void EndOfGameRewardCellViewModel::SetData(const engine::Value& data)
{
    const auto* reward = data.TryGet<std::shared_ptr<ICommodityReward>>();
    if (!reward || !*reward) {
        CommodityTextViewModel::SetData(data);
        return;
    }
    const auto& key = (*reward)->GetCommodityKey();
    const auto quantity = (*reward)->GetQuantity();
    const auto name = CommodityStringHelper::GetCommodityName(key, quantity).value_or(key.value_or(""));
    CommodityTextViewModel::SetData(engine::Value::Boxed(CommodityText(name, quantity, key, "")));
}

namespace EndOfGameRewardCellTemplates {

using namespace scenes;

EndOfGameRewardCellViewModel& BuildRewardCell(engine::World& world, engine::GameObject& parent)
{
    auto& cell = AddPanel(world, parent, "RewardCell", Centered(420, 58), Palette::Deep);
    auto& model = cell.GetGameObject().AddComponent<EndOfGameRewardCellViewModel>();
    auto& picture
        = AddRect(world, cell.GetGameObject(), "PrizeImage", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {10, 0}, {46, 46}});
    picture.AddComponent<uikit::Image>();
    picture.AddComponent<ImageBinding>().propertyName = "PrizeImage";
    AddBoundLabel(world, cell.GetGameObject(), "PrizeText", {{0, 0}, {1, 1}, {0, 0.5F}, {66, 0}, {-160, -4}},
        "PrizeText", 22, Palette::White, uikit::TextAnchor::MiddleLeft);
    AddBoundLabel(world, cell.GetGameObject(), "PrizeQuantity", {{1, 0}, {1, 1}, {1, 0.5F}, {-12, 0}, {80, 0}},
        "PrizeQuantity", 26, Palette::Gold, uikit::TextAnchor::MiddleRight);
    return model;
}

} // namespace EndOfGameRewardCellTemplates

} // namespace ruvo::ui

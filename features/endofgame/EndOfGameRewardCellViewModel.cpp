/*
 * Turns one end-of-game reward into the name, quantity and key of a commodity cell, and builds the
 * cell and the list column that shows copies of it. SetData resolves the reward to a display name
 * and hands the result to the base class; a watched advert can later replace it with what was
 * granted. The contents object has two separate controls: SetHideContents switches it on or off,
 * while PlayAnimator drives the opacity of its CanvasGroup through the FadeIn coroutine.
 */
#include "features/endofgame/EndOfGameRewardCellViewModel.h"

#include "core/economy/ICommodityReward.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "services/ads/RewardedAdsBonusService.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"

#include <algorithm>
#include <memory>

namespace ruvo::ui {

void EndOfGameRewardCellViewModel::Register(engine::TypeRegistry& registry)
{
    // The definition below names this type as its base, so it is registered first; the check keeps
    // it from being registered twice.
    if (!registry.Find(typeid(CommodityTextViewModel)))
        CommodityTextViewModel::Register(registry);
    using C = EndOfGameRewardCellViewModel;
    registry.Define<C, CommodityTextViewModel>("EndOfGameRewardCellViewModel")
        .Creatable()
        .Property("HideContents", &C::HideContents, &C::SetHideContents)
        .Property("IsRewardedAds", &C::IsRewardedAds)
        .Method("PlayAnimator", &C::PlayAnimator);
}

void EndOfGameRewardCellViewModel::SetData(const engine::Value& data)
{
    const auto* reward = data.TryGet<std::shared_ptr<ICommodityReward>>();
    // Data that is not a reward, or a null reward, goes to the base class as it is.
    if (!reward || !*reward) {
        CommodityTextViewModel::SetData(data);
        return;
    }
    // The concrete type of the reward decides whether this is the advert cell. A new reward also
    // starts unclaimed, since the cell may have shown a claimed one before.
    _isRewardedAds = dynamic_cast<const ads::RewardedAdsCommodityReward*>(reward->get()) != nullptr;
    _isClaimed = false;
    const auto& key = (*reward)->GetCommodityKey();
    const auto quantity = (*reward)->GetQuantity();
    // Falls back from the commodity's name to its key, and to an empty text when there is no key
    // either.
    const auto name = CommodityStringHelper::GetCommodityName(key, quantity).value_or(key.value_or(""));
    CommodityTextViewModel::SetData(engine::Value::Boxed(CommodityText(name, quantity, key, "")));
}

engine::GameObject* EndOfGameRewardCellViewModel::Contents() const
{
    return GetGameObject().Find(ContentsName);
}

void EndOfGameRewardCellViewModel::SetHideContents(bool hide)
{
    // The object is switched before the comparison below, so its active state is put right even
    // when the flag does not change; only a real change is announced.
    if (auto* contents = Contents())
        contents->SetActive(!hide);
    if (hide == _hideContents)
        return;
    _hideContents = hide;
    RaisePropertyChanged("HideContents", engine::Value(hide));
}

void EndOfGameRewardCellViewModel::PlayAnimator()
{
    // Two fades running at once would both write the same opacity.
    if (_appear.IsRunning())
        StopCoroutine(_appear);
    auto* contents = Contents();
    auto* group = contents ? contents->GetComponent<uikit::CanvasGroup>() : nullptr;
    if (!group)
        return;
    // A cell that is not visible skips the fade and takes its final opacity at once.
    if (!GetGameObject().ActiveInHierarchy()) {
        group->Alpha = 1;
        return;
    }
    // Set here because FadeIn waits a frame before its first write; the contents would otherwise
    // show fully for that frame.
    group->Alpha = 0;
    _appear = StartCoroutine(FadeIn());
}

engine::Routine EndOfGameRewardCellViewModel::FadeIn()
{
    double elapsed = 0;
    while (elapsed < AppearSeconds) {
        co_await engine::WaitForNextFrame {};
        elapsed += GetWorld().GetTime().DeltaTime();
        // Looked up again after each wait, because the contents may have gone in the meantime.
        auto* contents = Contents();
        auto* group = contents ? contents->GetComponent<uikit::CanvasGroup>() : nullptr;
        if (!group)
            co_return;
        group->Alpha = static_cast<float>(std::min(1.0, elapsed / AppearSeconds));
    }
}

void EndOfGameRewardCellViewModel::UpdateRewardUIWithClaimedPrizeBoxReward(
    const std::vector<LineItemAdjustmentDto>& granted)
{
    // Without a grant the cell keeps showing the offer and stays unclaimed.
    if (granted.empty())
        return;
    const auto& item = granted.front();
    const std::int32_t quantity = item.Quantity;
    const auto name
        = CommodityStringHelper::GetCommodityName(item.CommodityKey, quantity).value_or(item.CommodityKey.value_or(""));
    _isClaimed = true;
    CommodityTextViewModel::SetData(engine::Value::Boxed(CommodityText(name, quantity, item.CommodityKey, "")));
}

namespace EndOfGameRewardCellTemplates {

using namespace scenes;

EndOfGameRewardCellViewModel& BuildRewardCell(engine::World& world, engine::GameObject& parent)
{
    auto& cell = AddPanel(world, parent, "RewardCell", Centered(420, 58), Palette::Deep);
    auto& model = cell.GetGameObject().AddComponent<EndOfGameRewardCellViewModel>();
    // Contents() finds this object by the same constant, and PlayAnimator needs the CanvasGroup on
    // it.
    auto& contents = AddRect(world, cell.GetGameObject(), EndOfGameRewardCellViewModel::ContentsName, Stretch());
    contents.AddComponent<uikit::CanvasGroup>();
    auto& picture = AddRect(world, contents, "PrizeImage", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {10, 0}, {46, 46}});
    picture.AddComponent<uikit::Image>();
    picture.AddComponent<ImageBinding>().propertyName = "PrizeImage";
    AddBoundLabel(world, contents, "PrizeText", {{0, 0}, {1, 1}, {0, 0.5F}, {66, 0}, {-160, -4}}, "PrizeText", 22,
        Palette::White, uikit::TextAnchor::MiddleLeft);
    AddBoundLabel(world, contents, "PrizeQuantity", {{1, 0}, {1, 1}, {1, 0.5F}, {-12, 0}, {80, 0}}, "PrizeQuantity", 26,
        Palette::Gold, uikit::TextAnchor::MiddleRight);
    return model;
}

engine::GameObject& BuildRewardList(engine::World& world, engine::GameObject& page, const std::string& listName,
    float top, float spacing, float noRewardsY)
{
    auto& list = AddRect(world, page, listName, {{0, 0}, {1, 1}, {0.5F, 1}, {0, -top}, {-30, -(top + 10)}});
    auto& layout = list.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = spacing;
    layout.ChildForceExpandHeight = false;
    layout.ChildControlHeight = false;
    layout.ChildControlWidth = false;
    layout.ChildAlignment = uikit::TextAnchor::UpperCenter;
    auto& templates = AddRect(world, page, "Templates", Stretch());
    auto& cell = BuildRewardCell(world, templates);
    // Only the parent is switched off. The cell's own active flag stays set, so copies placed in
    // the list are not hidden by it.
    templates.SetActive(false);
    auto& binding = list.AddComponent<CollectionBinding>();
    binding.propertyName = "FirstFiveRewards";
    binding.itemPrefab = engine::Handle<engine::GameObject>(&cell.GetGameObject());
    AddLabel(world, page, "NoRewards", Centered(600, 60, 0, noRewardsY), "Play again to earn more rewards", 26,
        Palette::Paper);
    BindActive(*page.Find("NoRewards"), "HasRewards", true);
    BindActive(page, "ShouldShowRewardPage");
    return list;
}

} // namespace EndOfGameRewardCellTemplates

} // namespace ruvo::ui

/*
 * Shows granted line item adjustments in an overlay: the loaded scene receives the list, is pushed
 * on the root view stack and starts a coroutine that waits for the commodity manifest and then
 * sorts the list. The bound getters read `_items` by slot index, so a change to its order has to
 * be followed by a property notification. The list must be set before the overlay is shown,
 * because the coroutine ends when it finds the list empty.
 */
#include "features/rewards/IncentiveOverlayViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::ui {

namespace {

using GameCommodityService = CommodityService<VuroDurirozazOzo>;

} // namespace

void IncentiveOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = IncentiveOverlayViewModel;
    if (registry.Find(typeid(VM)))
        return;
    // Bound names count from 1 and slots from 0: `HaveReward3` reads slot 2.
    registry.Define<VM, ViewModel>("IncentiveOverlayViewModel")
        .Creatable()
        .Property("HaveReward1", &VM::HaveRewardN<0>)
        .Property("HaveReward2", &VM::HaveRewardN<1>)
        .Property("HaveReward3", &VM::HaveRewardN<2>)
        .Property("RewardCommodityKey1", &VM::RewardCommodityKeyN<0>)
        .Property("RewardCommodityKey2", &VM::RewardCommodityKeyN<1>)
        .Property("RewardCommodityKey3", &VM::RewardCommodityKeyN<2>)
        .Property("RewardCommodityQuantity1", &VM::RewardCommodityQuantityN<0>)
        .Property("RewardCommodityQuantity2", &VM::RewardCommodityQuantityN<1>)
        .Property("RewardCommodityQuantity3", &VM::RewardCommodityQuantityN<2>)
        .Property("IsRewardCommodity1VanityItem", &VM::IsRewardCommodityVanityItemN<0>)
        .Property("IsRewardCommodity2VanityItem", &VM::IsRewardCommodityVanityItemN<1>)
        .Property("IsRewardCommodity3VanityItem", &VM::IsRewardCommodityVanityItemN<2>)
        .Property("ActionButtonText", &VM::ActionButtonText)
        .Method("Dismiss", &VM::Dismiss);
}

void IncentiveOverlayViewModel::OpenForConnectAwards(Items adjustments)
{
    if (adjustments.empty())
        return;
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        engine::Console::LogWarning("IncentiveOverlayViewModel: no scene loader, the connect awards are not shown");
        return;
    }
    loader->LoadSceneForViewModel<IncentiveOverlayViewModel>(
        [adjustments = std::move(adjustments)](IncentiveOverlayViewModel& overlay) {
            // The captured list is const inside this lambda, so the overlay gets a copy of the
            // vector that shares the adjustment objects.
            overlay.SetIncentiveItems(adjustments);
            overlay.Show();
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
}

void IncentiveOverlayViewModel::Show()
{
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Push(this, true, true);
    TandriApplication::StartApplicationCoroutine(ProcessIncentiveItems(), "IncentiveOverlay.ProcessIncentiveItems");
}

void IncentiveOverlayViewModel::Dismiss()
{
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->PopV2(this);
}

engine::Routine IncentiveOverlayViewModel::ProcessIncentiveItems()
{
    if (_items.empty())
        co_return;
    // The overlay can be destroyed while the coroutine is suspended, so the handle is checked
    // after every resume before a member is touched.
    const engine::Handle<IncentiveOverlayViewModel> self(this);
    std::shared_ptr<CommodityManifest<VuroDurirozazOzo>> manifest;
    while (true) {
        if (!self.Get())
            co_return;
        // Looked up anew on each frame, since the service may be registered, or its manifest
        // loaded, only after the overlay is shown.
        auto* service = CommonServiceFactory::GetServiceIfExists<GameCommodityService>();
        manifest = service ? service->CommodityManifest() : nullptr;
        if (manifest)
            break;
        co_await engine::WaitForNextFrame {};
    }
    // Stored before the sort because `CategoryOf` reads it; without it no key has a category and
    // the order would stay as given. Keys of the categories none, VanityFrames, VanityDazu come
    // out as VanityDazu, VanityFrames, none.
    _manifest = manifest;
    _items = Ordered(_items, [this](const std::optional<std::string>& key) { return CategoryOf(key); });
    RaiseAllPropertiesChanged();
}

std::optional<std::string> IncentiveOverlayViewModel::CategoryOf(const std::optional<std::string>& key) const
{
    if (!_manifest || !key)
        return std::nullopt;
    return _manifest->GetCategoryKey(*key);
}

engine::Value IncentiveOverlayViewModel::RewardCommodityKey(std::size_t slot) const
{
    // The range check comes first, as it guards the indexing; a null entry or an absent key gives
    // an empty value.
    if (!HaveReward(slot) || !_items[slot] || !_items[slot]->CommodityKey)
        return {};
    return engine::Value(*_items[slot]->CommodityKey);
}

engine::Value IncentiveOverlayViewModel::RewardCommodityQuantity(std::size_t slot) const
{
    if (!HaveReward(slot) || !_items[slot])
        return {};
    return engine::Value(std::to_string(static_cast<std::int32_t>(_items[slot]->Quantity)));
}

bool IncentiveOverlayViewModel::IsRewardCommodityVanityItem(std::size_t slot) const
{
    if (!HaveReward(slot) || !_items[slot])
        return false;
    const auto category = CategoryOf(_items[slot]->CommodityKey);
    // An empty optional never equals a string, so a missing manifest, key or category yields
    // false.
    return category == "VanityFrames" || category == "VanityDazu";
}

std::string IncentiveOverlayViewModel::ActionButtonText() const
{
    return LocalizationManager::GetString("GotItButton", "Got It").value_or("Got It");
}

} // namespace ruvo::ui

#pragma once

// Shared support of the store cells' tests (included by *Test.cpp only): the store fixture with the navigation stack,
// the central timer, a scene loader that records what it is asked for (and hands over the views a test gives it),
// the family gift pools, and recorders of alerts, popups and the purchases' busy state.

#include "features/economy/store/StoreScreenTestSupport.h"
#include "features/families/IFamilyBundleRewards.h"
#include "features/scenes/SceneParts.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/widgets/CentralTimer.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui::storetest {

class RecordingSceneLoader final : public IViewModelSceneLoader {
public:
    std::vector<std::string> Asked;
    // The view handed over for a class; a class without one fails.
    std::map<std::string, ViewModel*> Views;
    // Defers the answers until the test runs them (a scene that takes a while to load).
    bool Defer = false;
    std::vector<std::function<void()>> Deferred;
    void AnswerDeferred()
    {
        for (auto& answer : std::exchange(Deferred, {}))
            answer();
    }
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }

protected:
    void RequestViewModel(
        std::string viewModelClass, ViewModelHandler handler, LoadingStyle, std::function<void()> onFailed) override
    {
        Asked.push_back(viewModelClass);
        if (Defer) {
            Deferred.push_back([this, viewModelClass, handler = std::move(handler), onFailed = std::move(onFailed)] {
                Defer = false;
                RequestViewModel(viewModelClass, handler, LoadingStyle::AllowInputNoScrim, onFailed);
                Asked.pop_back();
            });
            return;
        }
        const auto found = Views.find(viewModelClass);
        if (found == Views.end() || !found->second) {
            if (onFailed)
                onFailed();
            return;
        }
        handler(*found->second);
    }
};

// Gift pools by commodity key.
class GiftPools final : public IFamiliesManager {
public:
    std::shared_ptr<ClubGiftPoolDto> GetClubGiftPoolDto(const std::string& key) const override
    {
        const auto found = Slots.find(key);
        if (found == Slots.end())
            return nullptr;
        auto pool = std::make_shared<ClubGiftPoolDto>();
        pool->CommodityKey = key;
        pool->GiftPool = found->second;
        return pool;
    }
    void Add(const std::string& key, std::int32_t available)
    {
        auto slot = std::make_shared<GiftPoolItemDto>();
        slot->Gift = economytest::Item("BonusRoll", 1);
        slot->QuantityAvailable = available;
        Slots[key].push_back(std::move(slot));
    }
    std::map<std::string, std::vector<std::shared_ptr<GiftPoolItemDto>>> Slots;
};

class StoreCellFixture : public StoreScreenFixture {
protected:
    void SetUp() override
    {
        StoreScreenFixture::SetUp();
        CommonServiceFactory::Register<IViewModelSceneLoader>(Loader);
        auto& navigation = World().CreateGameObject("Navigation");
        Stack = &navigation.AddComponent<RootViewStack>();
        Timer = &World().CreateGameObject("Timer").AddComponent<CentralTimer>();
        Canvas = &scenes::AddScreenCanvas(World(), "Cells", 10).GetGameObject();
        Listen(Alerts);
        Listen(Popups);
        Listen(Operations);
        Frames(1);
    }
    void TearDown() override
    {
        CommonServiceFactory::Unregister<IViewModelSceneLoader>();
        CommonServiceFactory::Unregister<IFamiliesManager>();
        StoreScreenFixture::TearDown();
    }

    // The view that stays under the popups (the lobby, say).
    ViewModel& Under()
    {
        auto& lobby = World().CreateGameObject("Lobby").AddComponent<ViewModel>();
        Stack->Push(&lobby, false, false);
        Frames(2);
        return lobby;
    }

    // Accepts the last confirmation alert.
    void AcceptLast()
    {
        ASSERT_FALSE(Alerts.empty());
        ASSERT_TRUE(Alerts.back().OnAccept);
        Alerts.back().OnAccept();
    }
    void DeclineLast()
    {
        ASSERT_FALSE(Alerts.empty());
        ASSERT_TRUE(Alerts.back().OnDismiss);
        Alerts.back().OnDismiss();
    }
    // The busy operations opened and not closed.
    std::size_t OpenOperations() const
    {
        std::set<const IndeterminateOperation*> open;
        for (const auto& changed : Operations)
            if (changed.Operation && changed.Operation->CurrentStatus == IndeterminateOperation::Status::Underway)
                open.insert(changed.Operation.get());
        return open.size();
    }

    std::shared_ptr<RecordingSceneLoader> Loader = std::make_shared<RecordingSceneLoader>();
    RootViewStack* Stack = nullptr;
    CentralTimer* Timer = nullptr;
    engine::GameObject* Canvas = nullptr;
    std::vector<AlertEvent> Alerts;
    std::vector<PopupEvent> Popups;
    std::vector<IndeterminateOperationChangedEvent> Operations;
};

} // namespace ruvo::ui::storetest

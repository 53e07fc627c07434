#pragma once

// Shared support of the piggy bank's tests (included by *Test.cpp only): the network fixture with the game settings
// from a table, the manager with the player's readiness in the test's hands, replies of the two routes, and a scene
// loader that builds the piggy bank's scenes on a canvas when their view models are asked for.

#include "core/common/CommonServiceFactory.h"
#include "features/economy/piggybank/PiggyBankManager.h"
#include "features/economy/piggybank/PiggyBankScenes.h"
#include "features/economy/piggybank/PiggyBankViewModels.h"
#include "features/onboarding/FakeOnboardingManager.h"
#include "features/scenes/SceneParts.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "services/network/ServerDateTime.h"
#include "services/settings/SettingsTestSupport.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui::piggybanktest {

using ::ruvo::testing::ScriptedHttp;

constexpr const char* PiggyRoute = "me/piggy-bank";
constexpr const char* BalanceRoute = "me/piggy-bank/pb-7/balance";

// The device's clock when the test began: the scripted replies' dates keep the server clock near it.
inline DateTime StartTime;
inline DateTime Start()
{
    return StartTime;
}

inline PiggyBankResponse Piggy(std::optional<std::int32_t> balance, std::int32_t capacity = 20,
    std::int32_t minimum = 10, double hoursLeft = 24, std::optional<Decimal> ratio = std::nullopt)
{
    PiggyBankResponse response;
    auto config = std::make_shared<PiggyBankConfigDto>();
    config->PiggyBankId = "pb-7";
    config->StartDate = Start() - TimeSpan::FromSeconds(3600);
    config->EndDate = Start() + TimeSpan::FromSeconds(hoursLeft * 3600);
    config->MaxQuantity = capacity;
    config->MinPurchaseBalance = minimum;
    config->SpendFillRatio = ratio.value_or(*Decimal::Parse("0.5"));
    response.PiggyBankConfig = config;
    response.CurrentBalance = balance;
    return response;
}

inline ScriptedHttp::Answer Reply(const PiggyBankResponse& data)
{
    Response<PiggyBankResponse> reply;
    reply.Data = std::make_shared<PiggyBankResponse>(data);
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

inline ScriptedHttp::Answer BalanceReply(std::int32_t balance)
{
    Response<PiggyBankBalanceResponse> reply;
    reply.Data = std::make_shared<PiggyBankBalanceResponse>();
    reply.Data->CurrentBalance = balance;
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

inline ScriptedHttp::Answer Failure()
{
    return ScriptedHttp::Protobuf(
        nettest::Encode(Response<>::Failure(std::make_shared<Error>(500, std::string("down"), 500))));
}

class TestPiggyBankManager final : public PiggyBankManager {
public:
    static inline bool Ready = true;

protected:
    bool IsReadyToPlay() const override { return Ready; }
};

// Builds the piggy bank's scenes on the canvas when their view models are first asked for.
class PiggyBankSceneLoader final : public IViewModelSceneLoader {
public:
    PiggyBankSceneLoader(engine::World& world, engine::GameObject* canvas)
        : _world(world)
        , _canvas(canvas)
    { }
    std::vector<std::string> Requested;
    PiggyBankIapPopUpViewModel* PopUp = nullptr;
    PiggyBankDropDownViewModel* DropDown = nullptr;
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }

protected:
    void RequestViewModel(
        std::string name, ViewModelHandler handler, LoadingStyle style, std::function<void()> onFailed) override
    {
        Requested.push_back(name + (style == LoadingStyle::AllowInputNoScrim ? " without scrim" : ""));
        if (!_canvas) {
            if (onFailed)
                onFailed();
            return;
        }
        if (name == "PiggyBankIapPopUpViewModel") {
            if (!PopUp) {
                auto& root = scenes::AddRect(_world, *_canvas, "PiggyBankIapPopUp", scenes::Stretch());
                PopUp = &PiggyBankScenes::BuildPopUp(_world, root);
                root.SetActive(false);
            }
            handler(*PopUp);
        } else if (name == "PiggyBankDropDownViewModel") {
            if (!DropDown) {
                auto& root = scenes::AddRect(_world, *_canvas, "PiggyBankDropDown", scenes::Stretch());
                DropDown = &PiggyBankScenes::BuildDropDown(_world, root);
                root.SetActive(false);
            }
            handler(*DropDown);
        } else if (onFailed) {
            onFailed();
        }
    }

private:
    engine::World& _world;
    engine::GameObject* _canvas;
};

class PiggyBankFixture : public nettest::GameSettingsFixture {
protected:
    void SetUp() override
    {
        GameSettingsFixture::SetUp();
        PiggyBankManager::ResetState();
        TestPiggyBankManager::Ready = true;
        // The scripted exchange answers no batch: every request travels alone.
        NetworkService::AllowNetworkRequestBatching = false;
        StartTime = ServerClock::DeviceUtcNow();
        ServerClock::Reset(StartTime);
        // The manager's spend routines run on the framework's host.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        auto device = std::make_shared<DeviceInfo>();
        device->ClientVersion = {6, 7, 0};
        DeviceInfo::SetInstance(device);
        FeatureService::Instance().SetFeatureVersions({{PiggyBankManager::FeatureName, {6, 7, 0}}});
        Onboarding = std::make_shared<ui::testing::FakeOnboardingManager>();
        Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
        CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
    }
    void TearDown() override
    {
        CommonServiceFactory::Unregister<IOnboardingManager>();
        CommonServiceFactory::Unregister<IViewModelSceneLoader>();
        CommonServiceFactory::Unregister<FeatureService>();
        DeviceInfo::SetInstance(nullptr);
        PiggyBankManager::ResetState();
        NetworkService::AllowNetworkRequestBatching = true;
        GameSettingsFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    // The settings, the feature on, and the manager started with its first fetch answered.
    TestPiggyBankManager& Started(const nettest::SettingsTable& settings, const PiggyBankResponse& first)
    {
        FeatureService::Instance().SetFeature(PiggyBankManager::FeatureName);
        Http->Set(PiggyRoute, Reply(first));
        LoadSettings(settings);
        auto& manager = World().CreateGameObject("Singletons").AddComponent<TestPiggyBankManager>();
        Frames(4);
        return manager;
    }

    std::shared_ptr<ui::testing::FakeOnboardingManager> Onboarding;
};

} // namespace ruvo::ui::piggybanktest

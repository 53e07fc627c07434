#pragma once

// The end-of-game screen's test world (included by *Test.cpp only): the games manager of the current generation
// over the scripted HTTP exchange with a signed-in device user, the framework host, the navigation stack over the
// root screen, the screen's scene built in code under a screen canvas (hidden until a game over pushes it), the
// statistics and rivalry services the host registers, and recorders of alerts. Finished games to hand it.

#include "core/common/CommonServiceFactory.h"
#include "core/games/EndGameRewardsDto.h"
#include "core/social/RivalryEndGameRewardDto.h"
#include "features/endofgame/EndOfGameScene.h"
#include "features/endofgame/PVPGameConsequenceViewModelVeo.h"
#include "features/profile/RivalryManager.h"
#include "features/profile/StatsManager.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "game/manager/GamesManagerTestSupport.h"
#include "game/manager/GamesManagerVeo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ToolkitTypes.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/ShellTypes.h"
#include "ui/theming/ITextureManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui::endofgametest {

using gamestest::DeviceUserId;
using gamestest::OpponentId;

inline std::shared_ptr<PlayerDto> Player(std::int32_t id, std::string name, std::int32_t score)
{
    auto player = std::make_shared<PlayerDto>();
    player->UserId = id;
    player->Name = name;
    player->DisplayName = name;
    player->Score = score;
    player->Level = 12;
    return player;
}

// A finished head-to-head game between the device user (Player1) and the opponent "Mara" (Player2).
inline std::shared_ptr<GameDto> Finished(GameStatus status, std::optional<std::int32_t> winner,
    std::int32_t playerScore = 254, std::int32_t opponentScore = 198, const char* id = "g-1")
{
    auto game = std::make_shared<GameDto>();
    game->GameId = id;
    game->Status = status;
    game->WinningPlayerId = winner;
    game->GameMode = GameMode::PvP;
    game->IsGameAccepted = true;
    game->Player1 = Player(DeviceUserId, "Device User", playerScore);
    game->Player2 = Player(OpponentId, "Mara", opponentScore);
    game->CurrentPlayerId = OpponentId;
    game->Outcome = winner == DeviceUserId ? GameOutcome::Won : GameOutcome::Lost;
    return game;
}

inline GrantedLineItemAdjustmentDto Item(const char* key, std::int32_t quantity)
{
    GrantedLineItemAdjustmentDto item;
    item.CommodityKey = key;
    item.Quantity = quantity;
    return item;
}

inline std::shared_ptr<EndGameRewardsDto> PvpRewards(std::vector<GrantedLineItemAdjustmentDto> items)
{
    auto rewards = std::make_shared<EndGameRewardsDto>();
    rewards->PvPRewards = std::make_shared<PvPEndGameRewardDto>();
    rewards->PvPRewards->Rewards = std::move(items);
    return rewards;
}

inline GameOverEvent GameOver(std::shared_ptr<GameDto> game, std::shared_ptr<EndGameRewardsDto> rewards = nullptr,
    std::shared_ptr<EndGameRewardContext> context = nullptr, std::shared_ptr<RivalryDto> rivalry = nullptr)
{
    return GameOverEvent(
        std::move(game), std::move(context), std::move(rewards), GameType::PvP, {}, std::move(rivalry), nullptr, false);
}

// Players' pictures as the picture service hands them out: one colour per address, at once.
class Portraits final : public ITextureManager {
public:
    void GetSprite(const std::string& url, const void*, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        const bool device = url.find("device") != std::string::npos;
        onLoaded(scenes::GradientSprite(
            device ? engine::Color {0.95f, 0.55f, 0.35f, 1} : engine::Color {0.45f, 0.8f, 0.6f, 1},
            device ? engine::Color {0.7f, 0.3f, 0.2f, 1} : engine::Color {0.2f, 0.5f, 0.4f, 1}, url));
    }
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&, const void*) override { }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        onLoaded(nullptr);
    }
    void PrefetchToDiskCache(const std::string&) override { }
};

class EndOfGameFixture : public gamestest::GamesManagerFixture {
protected:
    void SetUp() override
    {
        GamesManagerFixture::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        shell::ShellTypes::Register(registry);
        scenes::GameScenes::RegisterTypes(registry);
        Games = &StartManager<GamesManagerVeo>();
        auto& navigation = World().CreateGameObject("Navigation");
        Stack = &navigation.AddComponent<RootViewStack>();
        auto& views = navigation.AddComponent<TestViews>();
        MainMenu = &World().CreateGameObject("MainMenu").AddComponent<ViewModel>();
        views.TestMainMenu = engine::Handle<engine::Component>(MainMenu);
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = scenes::Palette::Night;
        Canvas = &scenes::AddScreenCanvas(World(), "EndOfGameCanvas", 0).GetGameObject();
        auto& root = scenes::AddRect(World(), *Canvas, "PVPGameConsequenceVeo", scenes::Stretch());
        Screen = &BuildScreen(root);
        TandriApplication::Instance();
        CommonServiceFactory::Register<IStatsManager>(std::make_shared<StatsManager>());
        CommonServiceFactory::Register<IRivalryManager>(std::make_shared<RivalryManager>());
        DomainEvents::RegisterDomainEventHandler<AlertEvent>(
            std::function<void(const AlertEvent&)>([this](const AlertEvent& alert) { Alerts.push_back(alert); }));
        Step(2);
        engine::BroadcastMessage(*Canvas, "OnLoaded"); // as the scene's docking announces it
        root.SetActive(false); // docked scenes stay hidden until their screen is pushed
        Step(1);
    }

    void TearDown() override
    {
        CommonServiceFactory::Unregister<IStatsManager>();
        CommonServiceFactory::Unregister<IRivalryManager>();
        GamesManagerFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    // The screen's scene on its root: the current-generation one unless a suite shows another version.
    virtual PVPGameConsequenceViewModelVeo& BuildScreen(engine::GameObject& root)
    {
        return EndOfGameScene::BuildContent(World(), root);
    }

    // The game over as the games manager hands it to the screen, and the frames of its transition.
    void Show(const GameOverEvent& event)
    {
        Screen->ProcessGameOverEvent(event);
        Settle();
    }

    // Every call sent, batched ones included, as "METHOD route".
    std::vector<std::string> Calls() const
    {
        static const char* const verbs[] = {"GET", "HEAD", "POST", "PUT", "DELETE", "PATCH"};
        std::vector<std::string> calls;
        for (const auto& request : Http->Requests()) {
            if (request.Route.rfind("$batch", 0) == 0) {
                for (const auto& entry : nettest::DecodeBatchBody(request.Request.Body))
                    calls.push_back(
                        std::string(verbs[static_cast<int>(entry.Method)]) + " " + entry.MethodName.value_or(""));
            } else {
                calls.push_back(request.Request.Method + " " + request.Route);
            }
        }
        return calls;
    }

    std::size_t CountOf(const std::string& call) const
    {
        const auto calls = Calls();
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }

    std::vector<std::string> RoutesSent(const char* route) const
    {
        std::vector<std::string> sent;
        for (const auto& call : Calls())
            if (call.substr(call.find(' ') + 1) == route)
                sent.push_back(call);
        return sent;
    }

    GamesManagerVeo* Games = nullptr;
    RootViewStack* Stack = nullptr;
    ViewModel* MainMenu = nullptr;
    engine::GameObject* Canvas = nullptr;
    PVPGameConsequenceViewModelVeo* Screen = nullptr;
    std::vector<AlertEvent> Alerts;
};

} // namespace ruvo::ui::endofgametest

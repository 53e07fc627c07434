/*
 * Puts one overlay through repeated Show calls with hand-made games, events, rivalries and
 * tournaments, then reads back the mode, titles, rewards and colours it derived. The fixture
 * builds the scene, and the overlay itself is made on first use and kept for the rest of that
 * test, so later Show calls also prove that nothing of the earlier game lingers. Settings are
 * loaded and override hooks set before the Show that should pick them up. Two tests also step
 * frames, look at which parts of the overlay are active and compare the drawn screen with a stored
 * picture.
 */
#include "features/presentation/PreGameOverlayViewModel.h"

#include "core/competitive/LeaguesAndTournaments.h"
#include "core/games/GameDtoV2.h"
#include "core/games/GamePlayerDto.h"
#include "core/progression/RewardModel.h"
#include "core/social/RivalryDto.h"
#include "features/presentation/PreGameOverlayScene.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "game/gameboard/GameEventData.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/model/ReusableGameModesGameData.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "services/settings/SettingsTestSupport.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/shell/SplashSeams.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

using namespace testing_gameboard;
using Type = HeadToHeadConfigService::HeadToHeadType;

constexpr engine::Color kWhite {1, 1, 1, 1};

// The same hex goes to both ends of the tray gradient, so a check on either end is enough. No
// other part is filled in, which lets a test see that blade colours still come from the mode's own
// setting.
std::shared_ptr<HeadToHeadGameConfig> TrayOverride(const char* hex)
{
    auto config = std::make_shared<HeadToHeadGameConfig>();
    config->UiTray = HeadToHeadUiTrayConfig {HeadToHeadHexPairConfig {hex, hex}};
    return config;
}

std::shared_ptr<LineItemAdjustmentDto> Reward(const char* key, int quantity)
{
    auto reward = std::make_shared<LineItemAdjustmentDto>();
    reward->CommodityKey = key;
    reward->Quantity = quantity;
    return reward;
}

// The reward count matters when no tournament is passed to Show: the default of one gives the tray
// something to announce, and 0 produces the case with neither tray nor title.
std::shared_ptr<GameEventData> Event(GameEventType type, int rewards = 1)
{
    auto event = std::make_shared<GameEventData>();
    event->EventId = "event-1";
    event->EventType = type;
    for (int i = 0; i < rewards; ++i) {
        auto reward = std::make_shared<RewardModel>();
        reward->CommodityKey = "BonusRolls";
        reward->Quantity = 5;
        event->Rewards.push_back(reward);
    }
    return event;
}

// A tournament game against a house opponent: solo with a score to beat, or one against one.
std::shared_ptr<DefaultReusableGameModesGameData> TournamentGame(std::optional<std::int32_t> soloScore)
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "t-1";
    game->Status = PvEGameStatus::Playing;
    // The optional score picks the kind twice, here and in the flag given to the wrapper below, so
    // the two always agree: 250 makes a solo game, nullopt a one-to-one game.
    game->SoloWinConditionScore = soloScore;
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->UserId = DeviceUserId;
    game->Player->DisplayName = "ann";
    game->Opponent = std::make_shared<GamePlayerBaseDto>();
    game->Opponent->UserId = OpponentUserId;
    // Markup in the name puts player text that has to be escaped into the tournament picture.
    game->Opponent->DisplayName = "<b>Tess</b>";
    return std::make_shared<DefaultReusableGameModesGameData>(game, soloScore.has_value());
}

std::shared_ptr<RivalryDto> Rivalry(int level, int nodes, int completed)
{
    auto rivalry = std::make_shared<RivalryDto>();
    rivalry->Level = level;
    // The track is optional, so it has to be given a value before the loop can push into it.
    rivalry->Track.emplace();
    // The first nodes are the finished ones. With 5 nodes and 2 completed the flags run true,
    // true, false, false, false, which leaves 3 games to play.
    for (int i = 0; i < nodes; ++i)
        rivalry->Track->push_back(RivalryTrackDto {i < completed, nullptr});
    return rivalry;
}

// The overlay on a 375 x 667 portrait screen drawn by the software back end, with the game settings loaded.
class PreGameOverlayTest : public nettest::GameSettingsFixture {
protected:
    // The component types are registered before any test builds the overlay, and the application
    // object and logged-in user are in place by then as well. The user has the id that
    // TournamentGame gives to its Player, so that side counts as the device player.
    void SetUp() override
    {
        GameSettingsFixture::SetUp();
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        scenes::GameScenes::RegisterTypes(registry);
        TandriApplication::Instance();
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        // An opaque black background gives the pictures a fixed colour wherever the overlay paints
        // nothing.
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        Screen = &scenes::AddScreenCanvas(World(), "Screen", 0).GetGameObject();
    }
    void TearDown() override
    {
        // The override hooks are static, so those set by one test would otherwise still answer in
        // the next.
        shell::SplashSeams::Reset();
        // SetUp does not register this service; removing it here keeps one made during a test from
        // carrying its settings into the next.
        CommonServiceFactory::Unregister<HeadToHeadConfigService>();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        GameSettingsFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    PreGameOverlayViewModel& Overlay()
    {
        // Built on the first call and followed by one frame, so that its start-up has run before a
        // test calls Show. Later calls return the same object.
        if (!_overlay) {
            _overlay = &BuildPreGameOverlay(World(), Screen);
            StepFrames(1);
        }
        return *_overlay;
    }

    // Games of different modes share the same record values and differ only in the type, so what a
    // test expects hangs on the type and the event, not on the dice or scores.
    std::shared_ptr<HeadToHeadGame> PvpGame(GameType type = GameType::PvP)
    {
        return std::make_shared<HeadToHeadGame>(MakeGame(std::vector<std::int32_t>(15, 2)), type);
    }

    void ExpectScreen(const std::string& name)
    {
        // Changes made by Show reach the drawn screen through frames, so two are stepped before
        // the pixels are read.
        StepFrames(2);
        const auto image = Backend->ReadScreen();
        // A failed assertion here leaves only this helper, which protects the dereference below;
        // the calling test carries on.
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_PRESENTATION_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_PRESENTATION_TESTDATA) + "/" + name + ".png", name);
    }

    engine::GameObject* Screen = nullptr;
    // Member order counts: the screen size and the back end are set up before the UI system that
    // is built on them, and are destroyed after it.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};

private:
    // Not owned: the object lives in the fixture's world, and this only remembers where it is.
    PreGameOverlayViewModel* _overlay = nullptr;
};

TEST_F(PreGameOverlayTest, TheConfigTypeFollowsTheModeFlagsWithTheTreeClimbAndTowerOverrides)
{
    struct Case {
        const char* Name;
        std::shared_ptr<GameData> Game;
        GameEventType Event;
        Type Expected;
    };
    // Both the game's type and the event's type feed the choice. The same one-to-one tournament
    // game becomes TournamentsMp, VictoryRush, ZaveVirer or GameNight by its event alone, and the
    // last row makes two modes hold at once to pin down their order.
    const Case cases[] {
        {"head-to-head", PvpGame(), GameEventType::None, Type::PvP},
        {"high rollers", PvpGame(GameType::PvPWagering), GameEventType::None, Type::HighRollers},
        {"tree climb", PvpGame(GameType::TreeClimb), GameEventType::None, Type::PrizeClimb},
        {"pass and play", PvpGame(GameType::Local), GameEventType::None, Type::LocalPassAndPlay},
        {"solo tournament", TournamentGame(250), GameEventType::TournamentsX, Type::TournamentsSp},
        {"one-to-one tournament", TournamentGame(std::nullopt), GameEventType::TournamentsX, Type::TournamentsMp},
        {"showdown", PvpGame(GameType::DMS), GameEventType::None, Type::Dms},
        {"victory rush", TournamentGame(std::nullopt), GameEventType::VictoryRush, Type::VictoryRush},
        {"ruvo world", TournamentGame(std::nullopt), GameEventType::ZaveVirerPtr, Type::ZaveVirer},
        {"game night", TournamentGame(std::nullopt), GameEventType::FamilyGames, Type::GameNight},
        {"high rollers before victory rush", PvpGame(GameType::PvPWagering), GameEventType::VictoryRush,
            Type::HighRollers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // One overlay serves all the rows, so a mode flag left over from the row before would show
        // up as a wrong type.
        Overlay().Show(c.Game, Event(c.Event), nullptr, nullptr);
        EXPECT_EQ(Overlay().ConfigType(), c.Expected);
        Overlay().Dismiss();
    }

    // The climb gets a green tray and a blue blade, head-to-head a red blade and no tray. Each
    // later check can then tell by colour which source won.
    LoadSettings({{"head-to-head-prizeclimb", R"({"UiTray": {"Colors": {"HexOne": "#00ff00"}},
        "PlayerBlade": {"Colors": {"HexOne": "#0000ff"}}})"},
        {"head-to-head-pvp", R"({"PlayerBlade": {"Colors": {"HexOne": "#ff0000"}}})"}});
    // Red marks the climb's override and blue the tower's. Both hooks stay set for the rest of the
    // test.
    shell::SplashSeams::TreeClimbHeadToHeadOverride = [] { return TrayOverride("#ff0000"); };
    shell::SplashSeams::TowerHeadToHeadOverride = [](const GameData&) { return TrayOverride("#0000ff"); };
    Overlay().Show(PvpGame(GameType::TreeClimb), nullptr, nullptr, nullptr);
    // Red must replace the setting's green, while the blade check below expects the setting's
    // blue, since the override names no blade.
    EXPECT_EQ(Overlay().TrayBGColor(), HeadToHeadConfigHelperFunctions::TopBottom({1, 0, 0, 1}, {1, 0, 0, 1}))
        << "the climb's override over the prize-climb setting";
    EXPECT_EQ(Overlay().PlayerBladeColorGradient().at("ColorLeft"), (engine::Color {0, 0, 1, 1})) << "kept";
    // In a climb the right side carries a fixed title, not the opponent's name.
    EXPECT_EQ(Overlay().RightPlayerName(), "Prize Climb");
    // No setting was loaded for this mode, so the blue can come only from the tower's hook.
    Overlay().Show(PvpGame(GameType::DMS), nullptr, nullptr, nullptr);
    EXPECT_EQ(Overlay().TrayBGColor().at("ColorTop"), (engine::Color {0, 0, 1, 1})) << "the tower's override";
    // Both hooks are still set here, so a white tray shows that a head-to-head game asks neither
    // of them and that the climb's look was not kept.
    Overlay().Show(PvpGame(), nullptr, nullptr, nullptr);
    EXPECT_EQ(Overlay().TrayBGColor().at("ColorTop"), kWhite) << "a head-to-head game after them: the plain look";
    // Only HexOne is given, yet the right end has its colour too; the climb check above read the
    // left end. A single hex therefore fills the whole gradient.
    EXPECT_EQ(Overlay().PlayerBladeColorGradient().at("ColorRight"), (engine::Color {1, 0, 0, 1}));
    EXPECT_TRUE(Overlay().BackgroundColorGradient().empty()) << "no background colours: the layout's stay";
}

TEST_F(PreGameOverlayTest, TheRewardTrayTitlesFollowTheTournamentKindAndTheRewardsSplitByCategory)
{
    Overlay().Show(TournamentGame(250), Event(GameEventType::TournamentsX), nullptr, nullptr);
    EXPECT_EQ(Overlay().TournamentXSPRewardsTitle(), "Score over <color=yellow>250 pts</color>\nto win:");
    EXPECT_EQ(Overlay().TournamentXMPRewardsTitle(), "");
    EXPECT_TRUE(Overlay().ShouldShowRewards());
    Overlay().Show(TournamentGame(std::nullopt), Event(GameEventType::TournamentsX), nullptr, nullptr);
    EXPECT_EQ(Overlay().TournamentXMPRewardsTitle(), "Win to earn:");
    EXPECT_EQ(Overlay().TournamentXSPRewardsTitle(), "");
    // No tournament is passed, so the tray depends on the event's rewards, and this event has
    // none.
    Overlay().Show(TournamentGame(std::nullopt), Event(GameEventType::TournamentsX, 0), nullptr, nullptr);
    EXPECT_EQ(Overlay().TournamentXMPRewardsTitle(), "") << "no rewards, no tray";
    EXPECT_FALSE(Overlay().ShouldShowRewards());
    Overlay().Show(PvpGame(GameType::PvPWagering), Event(GameEventType::None), nullptr, nullptr);
    EXPECT_EQ(Overlay().HighRollersRewardsTitle(), "Prize pool:");

    auto tournament = std::make_shared<TournamentXDto>();
    // The gameboard is placed second on purpose: it must move to the top by its category, while
    // the other two keep their order.
    tournament->GameWinRewards = PreGameOverlayViewModel::Rewards {
        Reward("BonusRolls", 3), Reward("VanityGameboards", 1), Reward("EventCurrency", 50)};
    Overlay().Show(TournamentGame(std::nullopt), Event(GameEventType::TournamentsX), nullptr, tournament);
    ASSERT_EQ(Overlay().TopReward().size(), 1U);
    EXPECT_EQ(Overlay().TopReward()[0]->CommodityKey, "VanityGameboards");
    ASSERT_EQ(Overlay().SecondaryRewards().size(), 2U);
    EXPECT_EQ(Overlay().SecondaryRewards()[0]->CommodityKey, "BonusRolls");
    EXPECT_EQ(Overlay().SecondaryRewards()[1]->CommodityKey, "EventCurrency");
    // Only the BonusRolls entry is left. With no gameboard to lead, the single reward takes the
    // top place and the secondary list is empty; the split is made again by the next Show.
    tournament->GameWinRewards->resize(1);
    Overlay().Show(TournamentGame(std::nullopt), Event(GameEventType::TournamentsX), nullptr, tournament);
    EXPECT_EQ(Overlay().TopReward().size(), 1U);
    EXPECT_TRUE(Overlay().SecondaryRewards().empty());
}

TEST_F(PreGameOverlayTest, TheRivalryBarCountsTheGamesLeftAndShowsOnlyForHeadToHeadGames)
{
    // Level 0 means that the rivalry has not begun: the prompt counts 5 - 2 = 3 games and the rank
    // stays hidden.
    Overlay().Show(PvpGame(), nullptr, Rivalry(0, 5, 2), nullptr);
    EXPECT_TRUE(Overlay().ShouldShowRivalry());
    EXPECT_EQ(Overlay().PreRivalryPrompt(), "Complete 3 more games to start a Rivalry");
    EXPECT_TRUE(Overlay().ShouldShowPreRivalryPrompt());
    EXPECT_FALSE(Overlay().ShouldShowRivalRank());
    // Still a PvP game, and with a rivalry of level 2, so the start context alone is what hides
    // the bar.
    auto bot = std::make_shared<HeadToHeadGame>(
        MakeGame(std::vector<std::int32_t>(15, 2)), GameType::PvP, StartContext::FTUEForcedBotPlayGame);
    Overlay().Show(bot, nullptr, Rivalry(2, 5, 2), nullptr);
    EXPECT_FALSE(Overlay().ShouldShowRivalry()) << "never for the bot game";
    Overlay().Show(PvpGame(GameType::PvPWagering), nullptr, Rivalry(2, 5, 2), nullptr);
    EXPECT_FALSE(Overlay().ShouldShowRivalry()) << "not a head-to-head game";
    // The tint is the high rollers' default from PreGameOverlayData, as no test changes it.
    EXPECT_EQ(Overlay().RivalryTrackBackingTint(), (engine::Color {0, 0.2F, 0, 1}));
}

TEST_F(PreGameOverlayTest, ARivalryGameShowsBothPlayersOnTheirBladesWithTheRivalRank)
{
    // Loaded before Show, which is when the look is read.
    LoadSettings({{"head-to-head-pvp", R"({
        "PlayerBlade": {"Colors": {"HexOne": "#1E6FD9", "HexTwo": "#0B2E6B"}},
        "OpponentBlade": {"Colors": {"HexOne": "#7A1030", "HexTwo": "#D93A5B"}},
        "Background": {"Colors": {"HexOne": "#151A3A", "HexTwo": "#2B3F8C"}},
        "UiTray": {"Colors": {"HexOne": "#0B1030", "HexTwo": "#1B2660"}}})"}});
    auto game = PvpGame();
    // The opponent's name carries markup, so the picture would differ if it were drawn as
    // formatting rather than as text.
    game->Record->Player2->Name = "<b>bob</b>";
    Overlay().Show(game, nullptr, Rivalry(3, 5, 1), nullptr);
    // Activation follows the bindings, so frames pass before the parts are looked up.
    StepFrames(2);
    EXPECT_TRUE(Overlay().GetGameObject().Find("RivalryBar")->ActiveSelf());
    EXPECT_TRUE(Overlay().GetGameObject().Find("RivalryBar/RivalRank")->ActiveSelf());
    EXPECT_FALSE(Overlay().GetGameObject().Find("RewardTray")->ActiveSelf());
    // The animation service takes the avatars' landing spots from the children of this container,
    // so the layout has to keep them there.
    ASSERT_NE(Overlay().GetGameObject().Find("PreGameAvatarTargetContainer/OpponentLanding"), nullptr);
    ExpectScreen("PreGameOverlayRivalry");
}

TEST_F(PreGameOverlayTest, ATournamentGameShowsItsRewardTrayAndTitle)
{
    LoadSettings({{"head-to-head-tournaments-mp", R"({
        "PlayerBlade": {"Colors": {"HexOne": "#2E8B57", "HexTwo": "#0F3D26"}},
        "OpponentBlade": {"Colors": {"HexOne": "#B8860B", "HexTwo": "#5C4305"}},
        "Background": {"Colors": {"HexOne": "#0E2A1C", "HexTwo": "#1F5A3A"}},
        "UiTray": {"Colors": {"HexOne": "#3A2A05", "HexTwo": "#7A5A0A"}}})"}});
    auto tournament = std::make_shared<TournamentXDto>();
    // Neither reward is a gameboard, so this picture covers a tray filled with plain rewards.
    tournament->GameWinRewards = PreGameOverlayViewModel::Rewards {Reward("BonusRolls", 3), Reward("EventCurrency", 5)};
    Overlay().Show(TournamentGame(std::nullopt), Event(GameEventType::TournamentsX), nullptr, tournament);
    StepFrames(2); // the tray's own bindings start once it shows
    EXPECT_EQ(Overlay().ConfigType(), Type::TournamentsMp);
    EXPECT_TRUE(Overlay().GetGameObject().Find("RewardTray/TournamentXMPRewardsTitle")->ActiveSelf());
    // Both titles sit in the same tray; with no score to beat, the solo one must stay hidden.
    EXPECT_FALSE(Overlay().GetGameObject().Find("RewardTray/TournamentXSPRewardsTitle")->ActiveSelf());
    EXPECT_FALSE(Overlay().GetGameObject().Find("RivalryBar")->ActiveSelf());
    ExpectScreen("PreGameOverlayTournament");
}

} // namespace
} // namespace ruvo::ui

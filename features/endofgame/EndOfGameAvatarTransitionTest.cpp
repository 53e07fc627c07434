/*
 * Drives a game over into the end-of-game screen and checks the avatars that fly from the previous
 * screen to its player and opponent frames. The fixture's header widget is one possible source; a
 * lobby cell, a gameboard's scores bar or freshly made widgets are the others, depending on the
 * event and the registered board service. Each test sends a game-over event, steps frames, then
 * looks at the screen's temporary avatars, their flights and the triggers raised at the end.
 * Picture downloads are held until a test answers them, so tests can stop the transition while it
 * waits, or let the wait run out. The last two tests remove or dismiss the screen midway and check
 * that no temporary avatar or flight remains.
 */
#include "features/endofgame/EndOfGameTestSupport.h"

#include "core/social/UserPicture.h"
#include "features/gameboard/GameboardLookScenes.h"
#include "features/gameboard/GameboardScoresViewModel.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/presentation/PreGameAvatarAnimation.h"
#include "features/root/HeaderViewModel.h"
#include "game/gameboard/IGameboardService.h"
#include "game/model/ClientPlayerData.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/account/UserService.h"
#include "ui/framework/startup/RootCanvasInfoService.h"

#include <gtest/gtest.h>

namespace ruvo::ui::endofgametest {
namespace {

// Reports itself as settled from the start, so nothing that waits for the board's transition is
// held up. It is a component, so a test can hang a scores panel below the same scene object.
class BoardScreen final : public ViewModel, public IGameboardScreen {
public:
    bool IsTransitioning() const override { return false; }
    bool TransitionSegueComplete() const override { return true; }
    void Show(bool, bool, bool, bool) override { }
};

// Offers the open board and refuses each request for another one. With Screen left null it stands
// for a game over with no board open.
class Boards final : public IGameboardService {
public:
    std::shared_ptr<ruvo::Gameboard> CurrentGameboard() const override { return nullptr; }
    IGameboardScreen* GameboardViewModel() const override { return Screen; }
    bool RequestGameboard(const std::shared_ptr<GameGetResponse>&, engine::Handle<engine::GameObject>, bool) override
    {
        return false;
    }
    bool RequestGameboard(const std::shared_ptr<LocalGameData>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&) override { return false; }
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestOnboardingTutorialGameboard(std::function<void()>) override { return false; }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>&) override { }
    void PopBackToGameboard() override { }
    // Not owned: the component belongs to its scene object. A test sets it before the game over is
    // processed.
    BoardScreen* Screen = nullptr;
};

// Players' pictures answered when the test says; one never answered is a download that never ends.
class HeldPictures final : public ITextureManager {
public:
    struct Request {
        std::string Url;
        // Emptied once answered. The entry itself stays in the list, so the count of requests
        // includes the answered ones.
        std::function<void(std::shared_ptr<uikit::Sprite>)> OnLoaded;
    };
    void GetSprite(const std::string& url, const void*, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        // The callback is only stored, never called from here, so a caller always sees a download
        // that is still under way.
        Requests.push_back({url, std::move(onLoaded)});
    }
    // Releasing cancels nothing: a stored callback can still be answered after its widget is gone,
    // which the test of the destroyed screen uses.
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&, const void*) override { }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)>) override
    { }
    void PrefetchToDiskCache(const std::string&) override { }
    std::vector<std::string> Urls() const
    {
        std::vector<std::string> urls;
        for (const auto& request : Requests)
            urls.push_back(request.Url);
        return urls;
    }
    // The picture of the address, answered with a colour of its own.
    std::shared_ptr<uikit::Sprite> Answer(const std::string& url)
    {
        // The address alone picks the colours, so the device user's picture address has to contain
        // this word and the opponent's must not.
        const bool device = url.find("device") != std::string::npos;
        auto sprite = scenes::GradientSprite(device ? engine::Color {0.95F, 0.55F, 0.35F, 1} : scenes::Palette::Go,
            device ? engine::Color {0.7F, 0.3F, 0.2F, 1} : scenes::Palette::Deep, url);
        // Each unanswered request for the address gets the same sprite. The callback is taken out
        // of its entry before it runs, so answering the address a second time does not call it
        // again.
        for (auto& request : Requests)
            if (request.Url == url && request.OnLoaded)
                std::exchange(request.OnLoaded, nullptr)(sprite);
        // Handed back so that a test can recognise the picture by pointer; each call makes a new
        // sprite, even for the same address.
        return sprite;
    }
    std::vector<Request> Requests;
};

constexpr const char* DevicePicture = "https://pictures.example/device.png";
constexpr const char* OpponentPicture = "https://pictures.example/mara.png";

// Every trigger the screen raises, in order.
struct Triggers final : IViewModelListener {
    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& tag, const engine::Value&) override { Raised.push_back(tag); }
    void OnRaisePropertyChanged(std::optional<std::string_view>, const engine::Value&) override { }
    // Tells only whether the trigger was raised at least once, not when or how often.
    bool Has(const std::string& tag) const { return std::find(Raised.begin(), Raised.end(), tag) != Raised.end(); }
    std::vector<std::string> Raised;
};

class EndOfGameAvatarTransitionTest : public EndOfGameFixture {
protected:
    void SetUp() override
    {
        EndOfGameFixture::SetUp();
        // Registered before any avatar widget exists, so that the pictures the widgets ask for end
        // up in the held list.
        CommonServiceFactory::Register<ITextureManager>(Pictures);
        auto& header = scenes::AddRect(World(), *Canvas, "Header", scenes::TopBand(120));
        // Inactive while the component is added and its flag set, so the flag is already in place
        // when the header becomes active.
        header.SetActive(false);
        HeaderModel = &header.AddComponent<HeaderViewModel>();
        HeaderModel->_isOnMainMenu = true; // the main menu's header is the one the screens find
        header.SetActive(true);
        // The width of 90 is what later tests expect of copies of this avatar and of fresh widgets
        // sized after it.
        auto& widget = scenes::AddPanel(
            World(), header, "HeaderAvatar", scenes::Centered(90, 90, -300, 0), scenes::Palette::Gold)
                           .GetGameObject();
        HeaderAvatar = &widget.AddComponent<AvatarViewModelVeo>();
        // The widget gets a template but no player. Unless a test calls SetPlayer it has no avatar
        // object to copy, and the transition has to make a fresh widget for the player.
        HeaderAvatar->AvatarPrefab = AvatarTemplates::AvatarPrefab();
        scenes::AddBoundLabel(World(), widget, "Initial", scenes::Stretch(), "Initial", 40, scenes::Palette::Ink);
        Screen->AddListener(Raised);
        Step(1);
    }
    void TearDown() override
    {
        // Screen is null when a test has destroyed the screen itself; that test removes the
        // listener beforehand.
        if (Screen)
            Screen->RemoveListener(Raised);
        CommonServiceFactory::Unregister<IGameboardService>();
        CommonServiceFactory::Unregister<ITextureManager>();
        EndOfGameFixture::TearDown();
    }

    // The second argument is the scene object the game was opened from, such as a lobby cell; null
    // means there is none to take the opponent's avatar from.
    GameOverEvent GameOverFrom(std::shared_ptr<GameDto> game, engine::GameObject* initiatedFrom)
    {
        auto event = GameOver(std::move(game));
        event.InitiatedFrom = initiatedFrom;
        return event;
    }

    // The frames of the game over up to the moment the flights start (the screen is shown just before).
    void StartTransition(const GameOverEvent& event)
    {
        Screen->ProcessGameOverEvent(event);
        // Stops as soon as the screen is on top of the stack, after 40 frames at the latest. If it
        // never shows, the helper reports nothing and the caller's own expectations have to catch
        // it.
        for (int frame = 0; frame < 40 && Stack->Current() != Screen; ++frame)
            Step(1);
        Step(3);
    }

    static bool HasChild(const engine::GameObject& object, const char* name) { return object.Find(name) != nullptr; }
    // Null when the avatar has no Picture child. Where the child exists, it must carry an Image.
    static std::shared_ptr<uikit::Sprite> PictureOf(const engine::GameObject& avatar)
    {
        const auto* picture = avatar.Find("Picture");
        return picture ? picture->GetComponent<uikit::Image>()->GetSprite() : nullptr;
    }
    static float WidthOf(const engine::GameObject& object) { return uikit::RectTransform::Of(object)->GetRect().Width; }
    static std::shared_ptr<ClientPlayerData> WithPicture(std::shared_ptr<PlayerDto> player, const char* url)
    {
        // Changes the player passed in, not a copy, before wrapping it.
        player->PictureUrlLarge = url;
        return std::make_shared<PlayerDtoClientPlayerData>(std::move(player));
    }
    // Call this before the game over is processed: it gives the fresh player widget a download to
    // wait for. Without a picture, as in the test with no cell, the screen shows without any
    // answer from the test.
    static void GiveTheDeviceUserAPicture()
    {
        auto picture = std::make_shared<UserPicture>();
        picture->Large = DevicePicture;
        UserService::Instance().User()->UserPicture = picture;
    }
    static std::vector<PreGameAvatarAnimation*> Flights(engine::World& world)
    {
        return world.FindObjectsOfType<PreGameAvatarAnimation>(true);
    }

    HeaderViewModel* HeaderModel = nullptr;
    AvatarViewModelVeo* HeaderAvatar = nullptr;
    // Shared with the service registry, so the test can still answer a request after the screen
    // that caused it is gone.
    std::shared_ptr<HeldPictures> Pictures = std::make_shared<HeldPictures>();
    Triggers Raised;
};

TEST_F(EndOfGameAvatarTransitionTest, FromTheLobbyThePlayerComesFromTheHeaderAndTheOpponentFromTheCell)
{
    Canvas->AddComponent<shell::RootCanvasInfoService>();
    // The event names the cell, not the avatar widget inside it, so the transition has to find the
    // widget below the object it is given.
    auto& cell = scenes::AddRect(World(), *Canvas, "GameCell", scenes::Centered(600, 120, 0, 200));
    auto& cellObject
        = scenes::AddPanel(World(), cell, "CellAvatar", scenes::Centered(80, 80), scenes::Palette::Go).GetGameObject();
    auto& cellAvatar = cellObject.AddComponent<AvatarViewModelVeo>();
    cellAvatar.AvatarPrefab = AvatarTemplates::AvatarPrefab();
    Step(1);
    // As the header and the lobby's cell show them: each widget has made its avatar object.
    HeaderAvatar->SetPlayer(WithPicture(Player(DeviceUserId, "Device User", 0), DevicePicture));
    cellAvatar.SetPlayer(WithPicture(Player(OpponentId, "Mara", 0), OpponentPicture));
    // Both pictures arrive before the game over. The two requests counted later are therefore the
    // widgets' own, and a copy that fetched again would make a third.
    const auto devicePicture = Pictures->Answer(DevicePicture);
    const auto opponentPicture = Pictures->Answer(OpponentPicture);
    Step(1);
    ASSERT_NE(HeaderAvatar->InstantiatedAvatar(), nullptr);
    ASSERT_NE(cellAvatar.InstantiatedAvatar(), nullptr);

    StartTransition(GameOverFrom(Finished(GameStatus::Won, DeviceUserId), &cell));
    EXPECT_TRUE(Screen->IsAvatarTransitionRunning());
    EXPECT_TRUE(Screen->IsAnimationUnderway());
    EXPECT_EQ(Stack->Current(), Screen) << "the screen shows from inside the transition";
    const auto clones = Screen->TempAvatarClones();
    // The player's avatar comes first and the opponent's second; the checks by index below rely on
    // it.
    ASSERT_EQ(clones.size(), 2u);
    EXPECT_EQ(Pictures->Requests.size(), 2u) << "copies fetch nothing";
    EXPECT_NE(clones[0], HeaderAvatar->InstantiatedAvatar());
    EXPECT_EQ(PictureOf(*clones[0]), devicePicture) << "the player is a copy of the header's avatar object";
    EXPECT_EQ(PictureOf(*clones[1]), opponentPicture) << "the opponent is a copy of the cell's avatar object";
    EXPECT_EQ(clones[0]->Parent(), Canvas);
    EXPECT_FLOAT_EQ(WidthOf(*clones[0]), 90) << "a copy keeps its size under the root canvas";
    EXPECT_FLOAT_EQ(WidthOf(*clones[1]), 80);
    for (auto* clone : clones) {
        EXPECT_TRUE(clone->GetComponentsInChildren<PropertyBinding>(true).empty()) << "a copy follows no view model";
        const auto* flight = clone->GetComponent<PreGameAvatarAnimation>();
        ASSERT_NE(flight, nullptr);
        ASSERT_EQ(flight->Steps().size(), 1u);
        // One step of 0.45 seconds and a pause of 0.1 make 0.55 seconds, so the 1.5 seconds
        // advanced below outlast the flight.
        EXPECT_FLOAT_EQ(flight->Steps()[0].Duration, 0.45F);
        EXPECT_FLOAT_EQ(flight->Steps()[0].DelayAfter, 0.1F);
    }
    EXPECT_EQ(clones[0]->GetComponent<PreGameAvatarAnimation>()->Steps()[0].Target.Get(),
        uikit::RectTransform::Of(*Screen->GetGameObject().Find("Players")->Find("Player")->Find("Frame")));

    AdvanceTime(1.5);
    EXPECT_FALSE(Screen->IsAvatarTransitionRunning());
    EXPECT_TRUE(Raised.Has("AvatarAnimEnd"));
    EXPECT_TRUE(Screen->TempAvatarClones().empty()) << "the temporary avatars are gone at the end";
    EXPECT_NE(HeaderAvatar->InstantiatedAvatar(), nullptr) << "the header keeps its own avatar";
}

TEST_F(EndOfGameAvatarTransitionTest, WithoutACellAFreshOpponentEntersFromTheRightAndALocalGameEndsItsOwnWay)
{
    Canvas->AddComponent<shell::RootCanvasInfoService>();
    Step(1);
    auto game = Finished(GameStatus::Won, DeviceUserId);
    // An opponent id of -1 makes this a local game, which ends with a trigger of its own.
    game->Player2->UserId = -1;
    StartTransition(GameOverFrom(game, nullptr));
    const auto clones = Screen->TempAvatarClones();
    ASSERT_EQ(clones.size(), 2u);
    // The header widget has no avatar object yet: the player is a fresh widget too.
    EXPECT_EQ(clones[0]->Name(), "DeviceAvatar-TEMP");
    const auto* player = clones[0]->GetComponent<AvatarViewModelVeo>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Player(), nullptr);
    EXPECT_EQ(player->UserId(), DeviceUserId) << "the fresh widget shows the logged-in user";
    EXPECT_EQ(clones[1]->Name(), "OpponentAvatar-TEMP");
    const auto* fresh = clones[1]->GetComponent<AvatarViewModelVeo>();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh->Player(), nullptr);
    EXPECT_EQ(fresh->Initial(), "M") << "the fresh widget shows the opponent";
    EXPECT_EQ(HeaderAvatar->Player(), nullptr) << "the header's own widget is left alone";
    EXPECT_EQ(HeaderAvatar->InstantiatedAvatar(), nullptr);
    // Only the order from left to right is compared, since the flights may already be a few frames
    // old.
    EXPECT_GT(uikit::Transform::Of(*clones[1])->Position().X, uikit::Transform::Of(*clones[0])->Position().X);

    AdvanceTime(1.5);
    // The two end triggers exclude each other, so the absence of the remote one is checked as
    // well.
    EXPECT_TRUE(Raised.Has("AvatarAnimEndLocalGame"));
    EXPECT_FALSE(Raised.Has("AvatarAnimEnd"));
    EXPECT_TRUE(Screen->TempAvatarClones().empty());
}

TEST_F(EndOfGameAvatarTransitionTest, OnTheOpenBoardTheScoresBarIsTheSourceAndTheHeaderIsNotAsked)
{
    auto& boardObject = scenes::AddRect(World(), *Canvas, "Board", scenes::Stretch());
    auto& screen = boardObject.AddComponent<BoardScreen>();
    // Built below the object that carries the board's screen component, which is the object the
    // service leads to.
    BuildGameboardScoresPanel(World(), boardObject, scenes::TopBand(150));
    auto boards = std::make_shared<Boards>();
    boards->Screen = &screen;
    CommonServiceFactory::Register<IGameboardService>(boards);
    Step(1);

    auto game = Finished(GameStatus::Won, DeviceUserId);
    // This start context with an opponent id of 0 must end with the ordinary trigger, unlike the
    // id of -1 in the local game above.
    game->StartContext = StartContext::FTUEForcedBotPlayGame;
    game->Player2->UserId = 0;
    StartTransition(GameOverFrom(game, nullptr));
    const auto clones = Screen->TempAvatarClones();
    ASSERT_GE(clones.size(), 1u);
    EXPECT_TRUE(HasChild(*clones[0], "PlayerName")) << "the scores bar's player";
    // Child names tell the sources apart: the scores bar's avatar has a PlayerName, while SetUp
    // puts a label called Initial on the header widget.
    for (auto* clone : clones)
        EXPECT_FALSE(HasChild(*clone, "Initial")) << "no header avatar";
    AdvanceTime(1.5);
    EXPECT_TRUE(Raised.Has("AvatarAnimEnd")) << "the onboarding bot game ends like a remote one";
}

TEST_F(EndOfGameAvatarTransitionTest, FreshAvatarsFlyOnceTheirPicturesArrivedOrTheirWaitRanOut)
{
    Canvas->AddComponent<shell::RootCanvasInfoService>();
    GiveTheDeviceUserAPicture();
    Step(1);
    auto game = Finished(GameStatus::Won, DeviceUserId);
    game->Player2->PictureUrlLarge = OpponentPicture;
    // StartTransition is not used here, because it would run on for 40 frames while the screen
    // stays hidden; this test looks at the state during the wait.
    Screen->ProcessGameOverEvent(GameOverFrom(game, nullptr));
    Step(5);
    // One after the other: the player's picture first, and nothing flies or shows while it downloads.
    EXPECT_EQ(Pictures->Urls(), std::vector<std::string> {DevicePicture});
    EXPECT_NE(Stack->Current(), Screen);
    EXPECT_TRUE(Flights(World()).empty());
    // Only the player's widget exists so far; the opponent's is made after the player's picture
    // has arrived.
    ASSERT_EQ(Screen->TempAvatarClones().size(), 1u);
    auto* player = Screen->TempAvatarClones()[0]->GetComponent<AvatarViewModelVeo>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->AvatarPrefab, HeaderAvatar->AvatarPrefab) << "made with the header widget's template";
    ASSERT_NE(player->InstantiatedAvatar(), nullptr);

    const auto devicePicture = Pictures->Answer(DevicePicture);
    Step(5);
    EXPECT_EQ(Pictures->Urls(), (std::vector<std::string> {DevicePicture, OpponentPicture}));
    EXPECT_NE(Stack->Current(), Screen) << "the opponent's picture is still awaited";

    // The opponent's download never ends: the wait gives up and the transition goes on.
    AdvanceTime(PVPGameConsequenceViewModelVeo::AvatarFetchWaitLimitSeconds - 0.5);
    EXPECT_NE(Stack->Current(), Screen);
    AdvanceTime(0.7);
    EXPECT_EQ(Stack->Current(), Screen);
    const auto clones = Screen->TempAvatarClones();
    ASSERT_EQ(clones.size(), 2u);
    auto* opponent = clones[1]->GetComponent<AvatarViewModelVeo>();
    ASSERT_NE(opponent, nullptr);
    // Shows that the transition went on because the wait ran out, not because the picture arrived.
    EXPECT_FALSE(opponent->FinishedFetchingAvatarImage());
    EXPECT_FALSE(opponent->IsProfileMasked());
    const auto frame
        = uikit::RectTransform::Of(*Screen->GetGameObject().Find("Players")->Find("Opponent")->Find("Frame"));
    for (auto* widget : {player, opponent}) {
        EXPECT_FALSE(widget->IsVisible()) << "the fresh widget itself stays hidden";
        EXPECT_FLOAT_EQ(WidthOf(widget->GetGameObject()), 90) << "square, as wide as the header's widget";
        auto* avatar = widget->InstantiatedAvatar();
        ASSERT_NE(avatar, nullptr);
        EXPECT_FLOAT_EQ(WidthOf(*avatar), 90);
        // For a fresh widget the flight sits on the avatar object it made, not on the temporary
        // widget itself as with a copy.
        const auto* flight = avatar->GetComponent<PreGameAvatarAnimation>();
        ASSERT_NE(flight, nullptr) << "the avatar object flies";
        ASSERT_EQ(flight->Steps().size(), 1u);
        EXPECT_EQ(flight->Steps()[0].Target.Get(),
            widget == player
                ? uikit::RectTransform::Of(*Screen->GetGameObject().Find("Players")->Find("Player")->Find("Frame"))
                : frame);
    }
    EXPECT_EQ(PictureOf(*player->InstantiatedAvatar()), devicePicture);
    EXPECT_GT(uikit::Transform::Of(*clones[1])->Position().X, uikit::Transform::Of(*clones[0])->Position().X)
        << "the opponent enters from one canvas width to the right";

    AdvanceTime(1.5);
    EXPECT_TRUE(Raised.Has("AvatarAnimEnd"));
    EXPECT_TRUE(Screen->TempAvatarClones().empty());
}

TEST_F(EndOfGameAvatarTransitionTest, TheScreenGoingWhileAFreshAvatarWaitsForItsPictureLeavesNothingBehind)
{
    GiveTheDeviceUserAPicture();
    Screen->ProcessGameOverEvent(GameOverFrom(Finished(GameStatus::Won, DeviceUserId), nullptr));
    Step(5);
    // One temporary avatar and one open request show that the transition really is waiting when
    // the screen is destroyed.
    ASSERT_EQ(Screen->TempAvatarClones().size(), 1u);
    ASSERT_EQ(Pictures->Requests.size(), 1u);

    Screen->RemoveListener(Raised);
    Screen->DestroySceneObject();
    // Keeps TearDown from touching the destroyed screen.
    Screen = nullptr;
    Step(2);
    for (const auto* widget : World().FindObjectsOfType<AvatarViewModelVeo>(true))
        EXPECT_EQ(widget, HeaderAvatar) << "a temporary avatar outlived the screen: " << widget->GetGameObject().Name();
    // The late picture finds no widget, and the transition does not go on to the opponent.
    Pictures->Answer(DevicePicture);
    // Three times the limit leaves time for the player's wait to run out and for an opponent's
    // wait after it, if the transition were still running.
    AdvanceTime(PVPGameConsequenceViewModelVeo::AvatarFetchWaitLimitSeconds * 3);
    EXPECT_EQ(Pictures->Requests.size(), 1u);
    EXPECT_TRUE(Flights(World()).empty());
    EXPECT_EQ(World().FindObjectsOfType<AvatarViewModelVeo>(true).size(), 1u);
}

TEST_F(EndOfGameAvatarTransitionTest, LeavingDuringTheFlightLeavesNoTemporaryAvatarAndRushActsOnlyWhileItRuns)
{
    StartTransition(GameOverFrom(Finished(GameStatus::Won, DeviceUserId), nullptr));
    ASSERT_EQ(Screen->TempAvatarClones().size(), 2u);
    // Doubles the speed, but only until the animation's finish is reported; that also puts the
    // speed back to 1.
    Screen->RushAnimation();
    EXPECT_FLOAT_EQ(Screen->AnimationSpeed(), 2);
    Screen->OnAnimationFinish();
    EXPECT_FLOAT_EQ(Screen->AnimationSpeed(), 1);
    Screen->RushAnimation();
    EXPECT_FLOAT_EQ(Screen->AnimationSpeed(), 1) << "after the animation's end the rush does nothing";

    // Only a few frames into a flight of about half a second, so the temporary avatars must go
    // because the screen is left, not because the flight has ended.
    Screen->Dismiss();
    Step(2);
    EXPECT_FALSE(Screen->IsAvatarTransitionRunning());
    EXPECT_TRUE(Screen->TempAvatarClones().empty());
    AdvanceTime(1.5);
    for (const auto* object : World().FindObjectsOfType<PreGameAvatarAnimation>(true))
        ADD_FAILURE() << "a flight outlived the screen on " << object->GetGameObject().Name();
}

} // namespace
} // namespace ruvo::ui::endofgametest

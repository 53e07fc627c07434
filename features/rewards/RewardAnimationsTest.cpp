/*
 * Tests the doober burst and the reward shelf in a simulated world with a seeded random source and
 * a fixed frame step. Burst tests build a burst from the template, start its coroutine and step
 * time by hand to check counts, destinations and completion. Shelf tests raise domain events and
 * read the elements that result. Two of the tests also render and compare the frame with a stored
 * picture, which needs `StartDrawing` first.
 */
#include "features/rewards/DooberSequenceable.h"
#include "features/rewards/RewardAnimationTypes.h"
#include "features/rewards/RewardShelf.h"

#include "core/common/IRandom.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/rewards/RewardFlowScene.h"
#include "features/rewards/RewardsTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "game/manager/EndGameControlsManager.h"
#include "game/manager/EndGameManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/WidgetTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace ruvo::ui {
namespace {

using namespace rewardstest;

// Hands out one generator by reference, so draws continue a single sequence and a given seed
// repeats the same run.
class SeededSource final : public IRandom {
public:
    explicit SeededSource(std::int32_t seed)
        : Generator(seed)
    { }
    RandomGenerator& Random() override { return Generator; }
    RandomGenerator Generator;
};

class RewardAnimationsTest : public RewardsFixture {
protected:
    void SetUp() override
    {
        RewardsFixture::SetUp();
        // Frames of 10 ms set how finely the tests can time a step; the 0.011 s tolerances below
        // are one such frame and a small margin.
        FrameInterval = std::chrono::milliseconds(10);
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        WidgetTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        RewardFlowScene::RegisterTypes(registry);
        RewardAnimationTypes::Register(registry);
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        CommoditySpriteSheets::Install();
        LoadRewardManifest();
        TweenTargetsProvider::Clear();
        Seed(11);
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = scenes::Palette::Night;
        Canvas = &scenes::AddScreenCanvas(World(), "Canvas", 0).GetGameObject();
        StepFrames(1);
    }

    void TearDown() override
    {
        CommonServiceFactory::Unregister<IRandom>();
        // The registered manager pointer does not own its component, so it leaves the locator
        // before the base fixture tears down.
        CommonServiceFactory::Unregister<EndGameManager>();
        // Sheets and tween targets are kept behind static calls and not in the world, so they
        // would otherwise carry over into the next test.
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        TweenTargetsProvider::Clear();
        RewardsFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    static void Seed(std::int32_t seed)
    {
        // Each call registers a new generator that starts at the seed, which lets a test choose
        // its draws before it builds a burst.
        CommonServiceFactory::Register<IRandom>(std::make_shared<SeededSource>(seed));
    }
    static const StaticImages& Images() { return CommonServiceFactory::GetService<StaticImages>(); }

    DooberSequenceable& Burst(std::int32_t maximum, std::int32_t count)
    {
        auto& burst = DooberTemplates::BuildDooberBurst(World(), *Canvas, {0, 150}, maximum);
        burst.SetNbrOfDoobers(count);
        burst.SetDooberSprite(Images().CommodityImageSprite("DiamondDazu", false, false, 0));
        // Tests recognise a collect flight by this destination, so a change here has to be made in
        // their checks as well.
        burst.SetDestination({-200, 420});
        burst.ShouldTweenAlpha = true;
        return burst;
    }
    std::size_t Shown(const DooberSequenceable& burst) const
    {
        std::size_t shown = 0;
        // A null entry counts as not shown, and only the doober's own active flag is read, not
        // that of its parents.
        for (const auto& doober : burst.Doobers())
            shown += doober && doober->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    void ExpectScreen(const std::string& name)
    {
        // The name is the file name in both directories, the one for screenshots and the one with
        // the references, so each picture needs its own.
        const std::filesystem::path file = name + ".png";
        ruvo::testing::ExpectMatchesReference(Backend->Frame(), std::filesystem::path(RUVO_REWARDS_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_REWARDS_TESTDATA) / file, name);
    }

    // Being a member, it is in force before `SetUp` builds the canvas and stays so until after
    // `TearDown`.
    uikit::ScopedScreen ScreenSize {{540, 960, 320, {}, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    std::optional<uikit::UiSystem> Ui;
    void StartDrawing() { Ui.emplace(World(), Backend); }
    engine::GameObject* Canvas = nullptr;
};

TEST_F(RewardAnimationsTest, ABurstLaunchesAtMostItsDoobersAndCollectsThemOneAfterAnother)
{
    auto& burst = Burst(8, 12);
    EXPECT_EQ(burst.Doobers().size(), 8U);
    EXPECT_EQ(burst.NbrOfDoobers(), 8) << "capped at the maximum";
    EXPECT_EQ(Shown(burst), 0U) << "the copies wait hidden";
    int completed = 0;
    burst.OnComplete.Subscribe([&](Sequenceable&) { ++completed; });
    burst.StartCoroutine(burst.Animate());
    // No frame has been stepped yet: the coroutine runs up to its first wait inside
    // `StartCoroutine`, so the doobers are visible at once.
    EXPECT_EQ(Shown(burst), 8U);
    for (const auto& doober : burst.Doobers())
        EXPECT_EQ(
            doober->GetGameObject().Find("Icon")->GetComponent<uikit::Image>()->GetSprite(), burst.DooberSprite());

    // Collect flights start 0.1 s apart; the last one's landing completes the step.
    AdvanceTime(1.3 + 0.1 * 7 + 0.5 + 0.3);
    // Eight doobers have seven gaps of 0.1 s, so 1.3 + 0.7 + 0.5 + 0.3 gives 2.8 s, enough for the
    // last landing.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(burst), 0U) << "each doober vanishes where it lands";
    const auto* first = burst.Doobers().front()->Position();
    EXPECT_FLOAT_EQ(first->Destination.X, -200);
    EXPECT_FLOAT_EQ(first->Destination.Y, 420);
}

TEST_F(RewardAnimationsTest, TheFirstCollectFlightComesAfterTheLongestBurstAndTheWait)
{
    for (const std::int32_t seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        Seed(seed);
        auto& burst = Burst(6, 6);
        burst._blastTime = 0.5F;
        burst._blastTimeRandomVariation = 0.3F;
        burst._waitTime = 0.5F;
        const double start = World().GetTime().ScaledTime();
        burst.StartCoroutine(burst.Animate());
        std::optional<double> collect;
        // The 2 s limit ends the search if no collect flight starts, and the assertion after the
        // loop then fails.
        while (!collect && World().GetTime().ScaledTime() - start < 2) {
            StepFrames(1);
            const auto* move = burst.Doobers().front()->Position();
            if (move->Destination.X == -200 && move->Destination.Y == 420)
                collect = World().GetTime().ScaledTime() - start;
        }
        ASSERT_TRUE(collect);
        // The shortest case is 0.5 s of burst and 0.5 s of wait, 1.0 s; the longest adds the full
        // 0.3 s variation, 1.3 s.
        EXPECT_GE(*collect, 1.0 - 0.011);
        EXPECT_LE(*collect, 1.3 + 0.011);
        World().Destroy(&burst.GetGameObject());
        StepFrames(1);
    }
}

TEST_F(RewardAnimationsTest, NoDoobersCompleteOnTheNextFrame)
{
    auto& burst = Burst(8, 0);
    int completed = 0;
    burst.OnComplete.Subscribe([&](Sequenceable&) { ++completed; });
    burst.StartCoroutine(burst.Animate());
    EXPECT_EQ(Shown(burst), 0U);
    // Completion waits a frame even when nothing flies, so a handler is not called from inside
    // `StartCoroutine`.
    EXPECT_EQ(completed, 0);
    StepFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(burst), 0U);
}

TEST_F(RewardAnimationsTest, TheLargeBonusRollIconShowsAsTheNormalOneAtSevenTenthsOfTheSize)
{
    auto& burst = Burst(3, 3);
    burst.SetDooberSprite(Images().CommodityImageSprite("BonusRoll", true, false, 0));
    EXPECT_EQ(burst.DooberSprite(), Images().CommodityImageSprite("BonusRoll", false, false, 0));
    const auto size = [&] { return uikit::RectTransform::Of(burst.Doobers()[1]->GetGameObject())->SizeDelta(); };
    // 48 times 0.7 is 33.6; the next sprite must bring back the full 48, so the scale does not
    // stick.
    EXPECT_FLOAT_EQ(size().X, 48 * 0.7F);
    EXPECT_FLOAT_EQ(size().Y, 48 * 0.7F);
    burst.SetDooberSprite(Images().CommodityImageSprite("DiamondDazu", false, false, 0));
    EXPECT_FLOAT_EQ(size().X, 48);

    burst.SetDooberSprite(nullptr);
    burst.StartCoroutine(burst.Animate());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "DooberTween:SequenceableMultiTween.PrepareForBurst : sprite parameter is null!"),
        3U);
}

TEST_F(RewardAnimationsTest, ForceStopMidBurstHidesEveryDooberCompletesOnceAndNothingFliesLater)
{
    auto& burst = Burst(8, 5);
    int completed = 0;
    burst.OnComplete.Subscribe([&](Sequenceable&) { ++completed; });
    int callerEnded = 0;
    // The lambda's captures live in the closure object, not in the coroutine frame, so the closure
    // is kept in a local that outlives the run.
    const auto caller = [&]() -> engine::Routine {
        engine::Routine run = burst.Animate();
        co_await std::move(run);
        ++callerEnded;
    };
    TandriApplication::StartApplicationCoroutine(caller(), "caller");
    AdvanceTime(0.3);
    ASSERT_EQ(Shown(burst), 5U);
    burst.ForceStop();
    EXPECT_EQ(Shown(burst), 0U);
    EXPECT_EQ(completed, 1);
    for (const auto& doober : burst.Doobers())
        EXPECT_EQ(doober->GetGameObject().Parent(), &burst.GetGameObject()) << "every doober is home";
    // Three seconds is longer than a pass of eight doobers needs, so a collect or a second
    // completion left over from the stopped pass would show up here.
    AdvanceTime(3);
    EXPECT_EQ(Shown(burst), 0U) << "the stopped pass does not collect";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(callerEnded, 1) << "the caller's wait ends with the pass";

    // The burst can run again afterwards.
    burst.StartCoroutine(burst.Animate());
    EXPECT_EQ(Shown(burst), 5U);
}

TEST_F(RewardAnimationsTest, ABurstInFlightIsDrawn)
{
    StartDrawing();
    auto& burst = Burst(10, 10);
    burst._radius = 180;
    burst.SetDooberSprite(Images().CommodityImageSprite("BonusRoll", false, false, 0));
    burst.StartCoroutine(burst.Animate());
    // The doobers hang around the burst's centre before the first one is collected.
    AdvanceTime(0.9);
    StepFrames(1);
    ExpectScreen("DooberBurstInFlight");
}

// --- the reward shelf ---

TweenTargetAnimationData Flight(const std::string& key, std::int32_t quantity,
    TweenTargetType type = TweenTargetType::RewardShelf, TweenTargetContext context = TweenTargetContext::EndOfGame)
{
    // The defaults are the pair of type and context that the shelf accepts; a test overrides one
    // of them to make a flight it must ignore.
    return {context, type, quantity, key,
        CommonServiceFactory::GetService<StaticImages>().CommodityImageSprite(key, false, false, 0)};
}

std::string QuantityOf(const RewardShelfTweenTarget& shelf, const std::string& key)
{
    const auto& elements = shelf.Elements();
    const auto found = elements.find(key);
    return found == elements.end() || !found->second ? std::string("none") : found->second->_quantityText->GetText();
}

TEST_F(RewardAnimationsTest, TheShelfKeepsOneElementPerCommodityFromItsOwnFlights)
{
    auto& shelf = RewardShelfTemplates::BuildRewardShelf(World(), *Canvas);
    DomainEvents::Raise(TweenTargetReachedEvent {Flight("Scratcher.MegaScratcher", 2)});
    DomainEvents::Raise(TweenTargetReachedEvent {Flight("Scratcher.MegaScratcher", 5)});
    DomainEvents::Raise(TweenTargetReachedEvent {Flight("Maze.Currency", 3, TweenTargetType::BonusRoll)});
    // The two ignored flights each differ from the accepted ones in one respect, the previous in
    // its type, this one in its context.
    DomainEvents::Raise(
        TweenTargetReachedEvent {Flight("EventCurrency", 3, TweenTargetType::RewardShelf, TweenTargetContext::Maze)});
    ASSERT_EQ(shelf.Elements().size(), 1U) << "flights of another type or context leave the shelf alone";
    EXPECT_EQ(QuantityOf(shelf, "Scratcher.MegaScratcher"), "2") << "the first flight's quantity";

    Recorded<OpenEndOfGameEvent> opened;
    shelf.Elements().at("Scratcher.MegaScratcher")->_button->OnClick.Invoke();
    ASSERT_EQ(opened.Events.size(), 1U);
    EXPECT_EQ(opened.Events[0].CommodityKey, "Scratcher.MegaScratcher");

    // A handle reads as null once its object is destroyed, which a raw pointer could not show.
    engine::Handle<engine::GameObject> element(&shelf.Elements().at("Scratcher.MegaScratcher")->GetGameObject());
    shelf.GetGameObject().SetActive(false);
    StepFrames(1);
    EXPECT_TRUE(shelf.Elements().empty());
    EXPECT_EQ(element.Get(), nullptr) << "emptied when it is deactivated";
    shelf.GetGameObject().SetActive(true);
    // The key was forgotten with the elements, so the quantity is 4 and not the earlier 2.
    DomainEvents::Raise(TweenTargetReachedEvent {Flight("Scratcher.MegaScratcher", 4)});
    EXPECT_EQ(QuantityOf(shelf, "Scratcher.MegaScratcher"), "4");
}

TEST_F(RewardAnimationsTest, ASkipFillsTheShelfFromTheGamesRewardCardsWhileUnclaimed)
{
    // The manager's own start-up (its files) plays no part here: it is put in the locator by hand.
    auto& singletons = World().CreateGameObject("Singletons");
    // Deactivated before the component is added, which keeps the manager's start-up from running.
    singletons.SetActive(false);
    auto& endGame = singletons.AddComponent<EndGameManager>();
    // The world owns the component, so the shared pointer gets a deleter that does nothing.
    CommonServiceFactory::Register<EndGameManager>(std::shared_ptr<EndGameManager>(&endGame, [](EndGameManager*) {}));
    using Special = RewardCardData::SpecialRewardData;
    // The first card repeats a key already on the shelf, the second has no special reward, the
    // third offers a new key and then another, and the fourth repeats the third's key with 7. One
    // flight and one new key make the two elements expected.
    endGame.RewardCardsData = {
        RewardCardData(RewardSource::PvpEarnings, "a", {}, {Special {true, "Scratcher.MegaScratcher", "", 1}}),
        RewardCardData(RewardSource::Rivalries, "b", {}, {}),
        RewardCardData(RewardSource::TournamentEarnings, "c", {},
            {Special {true, "GachaTokens.Spring", "", 2}, Special {true, "DiamondDazu", "", 9}}),
        RewardCardData(RewardSource::Other, "d", {}, {Special {true, "GachaTokens.Spring", "", 7}}),
    };
    auto& shelf = RewardShelfTemplates::BuildRewardShelf(World(), *Canvas);
    DomainEvents::Raise(TweenTargetReachedEvent {Flight("Scratcher.MegaScratcher", 3)});
    ASSERT_TRUE(endGame.IsGameUnclaimed()) << "no finished game is known: unclaimed";
    DomainEvents::Raise(SkipEndOfGameEvent {});
    EXPECT_EQ(shelf.Elements().size(), 2U);
    EXPECT_EQ(QuantityOf(shelf, "Scratcher.MegaScratcher"), "3") << "a key already shown is not added again";
    EXPECT_EQ(QuantityOf(shelf, "GachaTokens.Spring"), "2") << "the first card's first special reward of that key";
    EXPECT_EQ(QuantityOf(shelf, "DiamondDazu"), "none") << "only each card's first special reward";
    EXPECT_EQ(shelf.Elements().at("GachaTokens.Spring")->_commodityImage->GetSprite(),
        Images().CommodityImageSprite("GachaTokens.Spring", false, false, 0));
}

TEST_F(RewardAnimationsTest, TheFilledShelfIsDrawn)
{
    StartDrawing();
    auto& shelf = RewardShelfTemplates::BuildRewardShelf(World(), *Canvas);
    DomainEvents::Raise(TweenTargetReachedEvent {Flight("Scratcher.MegaScratcher", 2)});
    DomainEvents::Raise(TweenTargetReachedEvent {Flight("BonusRoll", 25)});
    DomainEvents::Raise(TweenTargetReachedEvent {Flight("DiamondDazu", 150)});
    // The elements are there as soon as the events are raised; the frames stepped here are for the
    // drawing.
    StepFrames(3);
    EXPECT_EQ(shelf.Elements().size(), 3U);
    ExpectScreen("RewardShelfFilled");
}

} // namespace
} // namespace ruvo::ui

/*
 * Drives the strip of timed consumables, its cells, the buff comparer and the free-entry bar
 * inside a test scene with fake services, checking view state and one rendered picture. The
 * fixture puts element types, sprites and services in place before a view is built; a test then
 * fills the lists in Consumables, builds the strip from its template and raises the domain events
 * that tell the views of a change. Views follow over frames, so tests step frames or advance time
 * before they look at bound results. The preference store, with one seen key per consumable type,
 * and the Seen list show what the strip did besides drawing.
 */
#include "features/economy/consumables/TimedConsumableViewModels.h"

#include "features/economy/EconomyTestSupport.h"
#include "features/economy/EconomyTypes.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/consumables/ConsumableTemplates.h"
#include "features/economy/consumables/ConsumablesTestSupport.h"
#include "features/onboarding/FakeOnboardingManager.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Preferences.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "services/app/PreferenceStoreExtras.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/InstanceBindings.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace ruvo::ui {
namespace {

using namespace economytest;
using namespace consumablestest;

// Two expiry times on one day, Later two hours after Soon. Tests rely on the two being different
// and on their order, not on the clock of the machine.
const DateTime Soon(2030, 1, 1, 10, 0, 0, 0, DateTimeKind::Utc);
const DateTime Later(2030, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc);
const std::string Xp(DazuConsumableConstants::XpBoostType);
const std::string Rush(DazuConsumableConstants::TournamentRushType);

// The key is built per consumable type, not per buff id. A test that stores 1 under it before a
// buff update keeps the first-sight tooltip from opening, so that a tooltip seen later comes from
// a tap.
std::string SeenKey(const std::string& type)
{
    return std::string(TimedConsumableSubheaderViewModel::PrefsTimedConsumablePrefix) + type;
}

// Member order matters here: members are initialised from top to bottom and destroyed in reverse,
// and the UI system needs the screen and the backend declared above it.
class ConsumableViewsTest : public EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        EconomyTypes::Register(registry);
        TandriApplication::ResetAfterShutdown();
        CommoditySpriteSheets::Install();
        Load({{"BF." + Xp, "Buffs"}, {"BF." + Rush, "Buffs"}});
        // The icons use the same keys as the commodities loaded above, "BF." plus the type. The
        // drawing test requires a cell to find a non-null icon through them.
        Consumables->Icons["BF." + Xp] = CommoditySpriteSheets::ImageSprite("XP_Reward", 64);
        Consumables->Icons["BF." + Rush] = CommoditySpriteSheets::ImageSprite("TimeClock", 64);
        CommonServiceFactory::Register<IConsumablesManager>(Consumables);
        CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
        CommonServiceFactory::Register<IRootViewStack>(Stack);
        // The strip hides while the core onboarding is under way, so the fixture starts from the
        // completed step; without it the tests would look at a hidden strip.
        Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
        auto& singletons = World().CreateGameObject("Singletons");
        singletons.AddComponent<TestSpriteHelper>().ContentReady = true;
        Root = &singletons.AddComponent<ApplicationRootViewModelVeo>();
        // The scene object owns the component. This pointer is built with an empty owner, so the
        // locator can hand out Root without ever deleting it.
        CommonServiceFactory::Register<ApplicationRootViewModelVeo>(
            std::shared_ptr<ApplicationRootViewModelVeo>(std::shared_ptr<void>(), Root));
        // Buff updates are checked only with the root view on top of the stack; the expiry test
        // clears Top to show the other side.
        Stack->Top = Root;
        // Keeps the flag of each such event in order of arrival: false asks for expired buffs to
        // be marked as seen, true also for the seen ones to be removed.
        _seen = DomainEvents::RegisterDomainEventHandler<MarkAndRemoveSeenExpiredBuffsEvent>(
            std::function<void(const MarkAndRemoveSeenExpiredBuffsEvent&)>(
                [this](const MarkAndRemoveSeenExpiredBuffsEvent& event) { Seen.push_back(event.ShouldRemoveSeen); }));
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = {0.1F, 0.1F, 0.1F, 1};
        Canvas = &uikit::testing::AddCanvas(World(), "Canvas");
        // One frame lets the components added above start before a test builds its view.
        StepFrames(1);
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it has to go before the fixture does; a later
        // event would otherwise call into a destroyed object.
        DomainEvents::UnregisterDomainEventHandler<MarkAndRemoveSeenExpiredBuffsEvent>(*_seen);
        CommonServiceFactory::Unregister<IConsumablesManager>();
        CommonServiceFactory::Unregister<IOnboardingManager>();
        CommonServiceFactory::Unregister<IRootViewStack>();
        CommonServiceFactory::Unregister<ApplicationRootViewModelVeo>();
        // Sprite sheets and services are registered process-wide, so whatever SetUp added is taken
        // out again before the next test registers its own.
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        EconomyFixture::TearDown();
    }

    // Builds the strip under the canvas and gives it two frames to bind. The scene owns the
    // result. Building alone writes no seen key: the first test still finds none until the lobby
    // page is set.
    TimedConsumableSubheaderViewModel& Strip()
    {
        auto& strip = ConsumableTemplates::BuildTimedConsumableSubheader(World(), *Canvas);
        StepFrames(2);
        return strip;
    }
    // Reads the cells from the template's Content/Cells object in child order and passes over
    // children that carry no cell view model. The pointers belong to the scene and stay valid only
    // as long as the list keeps those cells.
    std::vector<TimedConsumableViewModel*> Cells(TimedConsumableSubheaderViewModel& strip)
    {
        std::vector<TimedConsumableViewModel*> cells;
        auto* list = strip.GetGameObject().Find("Content/Cells");
        for (auto* child : list->Children())
            if (auto* cell = child->GetComponent<TimedConsumableViewModel>())
                cells.push_back(cell);
        return cells;
    }
    // The event carries no buffs, so the Active and Expired lists must be filled before this call.
    // The frames after it give the strip time to rebuild its list and the cells time to bind.
    void BuffsChanged()
    {
        DomainEvents::Raise(ActiveTimedConsumablesUpdatedEvent::Instance());
        StepFrames(3);
    }
    // Compares the backend's current picture with a reference of the same file name. The ASSERT
    // leaves only this helper when nothing was drawn, so a test goes on after the call.
    void ExpectScreen(const std::string& name)
    {
        auto screen = Backend->ReadScreen();
        ASSERT_TRUE(screen.has_value());
        const std::filesystem::path file = name + ".png";
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_ECONOMY_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_ECONOMY_TESTDATA) / file, name);
    }

    std::shared_ptr<FakeConsumables> Consumables = std::make_shared<FakeConsumables>();
    std::shared_ptr<testing::FakeOnboardingManager> Onboarding = std::make_shared<testing::FakeOnboardingManager>();
    std::shared_ptr<FakeStack> Stack = std::make_shared<FakeStack>();
    ApplicationRootViewModelVeo* Root = nullptr;
    // One entry per event since the last clear, which lets a test check how often the strip asked
    // as well as what for.
    std::vector<bool> Seen;
    // A landscape screen whose safe area covers all of it, so no inset shifts the strip in the
    // reference picture.
    uikit::ScopedScreen Screen {{600, 300, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 600, 300}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    engine::GameObject* Canvas = nullptr;

private:
    std::shared_ptr<GenericHandler<MarkAndRemoveSeenExpiredBuffsEvent>> _seen;
};

// Uses the seen key as a trace of the strip's check: it is absent after the move to Goals and
// holds 1 after the move to Lobbies, with the same buff active throughout.
TEST_F(ConsumableViewsTest, TheStripShowsOnTheLobbyTabsOnlyAndWritesNoPreferenceElsewhere)
{
    Consumables->Active = {Buff("1", Xp, Soon)};
    auto& strip = Strip();
    EXPECT_TRUE(strip.ShowTimedConsumables());

    Root->SetActivePage(RootScreens::Goals);
    StepFrames(2);
    EXPECT_FALSE(strip.ShowTimedConsumables());
    EXPECT_FALSE(strip.GetGameObject().Find("Content")->ActiveSelf());
    EXPECT_FALSE(PreferenceStoreExtras::Store().HasKey(SeenKey(Xp))) << "no check away from the lobbies";

    Root->SetActivePage(RootScreens::Lobbies);
    StepFrames(2);
    EXPECT_TRUE(strip.ShowTimedConsumables());
    EXPECT_EQ(PreferenceStoreExtras::Store().GetInt(SeenKey(Xp)), 1);

    // No buffs, or the core onboarding under way: hidden.
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingBotPlayingGame;
    // No frame is stepped from here on, since ShowTimedConsumables works out its answer from the
    // services at the time of the call.
    EXPECT_FALSE(strip.ShowTimedConsumables());
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    Consumables->Active.clear();
    EXPECT_FALSE(strip.ShowTimedConsumables());
}

// Both types lack a seen key, yet only one tooltip can be open. Marking is therefore checked for
// both, and the tooltip only for the second cell, whose buff runs until 12:00 instead of 10:00.
TEST_F(ConsumableViewsTest, TwoUnseenBuffsAreBothMarkedAndTheLaterOneOpensItsTooltip)
{
    auto& strip = Strip();
    // After id, type and expiry come the remaining-time text, the proportion left for the bar and
    // the tooltip text.
    Consumables->Active = {Buff("1", Xp, Soon, "59m", 0.5F, "More XP"), Buff("2", Rush, Later, "1h", 0.5F, "Free")};
    BuffsChanged();
    auto cells = Cells(strip);
    ASSERT_EQ(cells.size(), 2U);
    EXPECT_EQ(PreferenceStoreExtras::Store().GetInt(SeenKey(Xp)), 1);
    EXPECT_EQ(PreferenceStoreExtras::Store().GetInt(SeenKey(Rush)), 1);
    EXPECT_FALSE(cells[0]->ShowingTooltip());
    EXPECT_TRUE(cells[1]->ShowingTooltip());
    EXPECT_TRUE(strip.ShouldShowTooltip());
    EXPECT_EQ(strip.TimedConsumableTooltipText(), "Free");
    EXPECT_EQ(Seen, std::vector<bool> {false}) << "after a buff update the expired buffs are only marked";

    // Seen once: a second update opens nothing.
    DomainEvents::Raise(TimedConsumableToolTipsEvent::Close());
    // The tooltip was closed just before, so an open one now could only come from this update.
    // Both keys already hold 1, so none opens.
    BuffsChanged();
    EXPECT_FALSE(cells[1]->ShowingTooltip());
}

// Follows one buff through active, expired and removed. The same shared object moves from list to
// list, so its id and expiry stay equal and the list can keep its cell.
TEST_F(ConsumableViewsTest, AnExpiredBuffKeepsItsCellMarkedThenLeavesOnTheWayBackToTheRoot)
{
    PreferenceStoreExtras::Store().SetInt(SeenKey(Xp), 1);
    const auto buff = Buff("1", Xp, Soon);
    Consumables->Active = {buff};
    auto& strip = Strip();
    BuffsChanged();
    auto* cell = Cells(strip).at(0);

    // It expires: the manager moves it to the expired list; the same cell stays and shows the expired text.
    buff->TimeInfo->ReaminingTimeString = "Expired";
    buff->TimeInfo->RemainingTimePropotion = 0;
    Consumables->Expired = {buff};
    Consumables->Active.clear();
    // The update made while the buff was active may have left entries, so the list is emptied to
    // count only what the expiry causes.
    Seen.clear();
    BuffsChanged();
    // Compares pointers: the cell must be the same object, not a new one showing the same buff.
    EXPECT_EQ(Cells(strip).at(0), cell);
    // Cells read the remaining time again on this event, which is raised separately from the one
    // for changed lists.
    DomainEvents::Raise(TimedConsumablesTimeInfoUpdatedEvent::Instance());
    EXPECT_EQ(cell->RemainingTimeString(), "Expired");
    EXPECT_EQ(Seen, std::vector<bool> {false});

    // Back on the root screen from a pushed screen: seen buffs are removed.
    DomainEvents::Raise(RootViewChangedEvent {1, Root});
    StepFrames(1);
    // The false comes from the expiry update, the true from the return to the root.
    EXPECT_EQ(Seen, (std::vector<bool> {false, true}));
    // With another screen on top, a buff update checks nothing.
    Stack->Top = nullptr;
    BuffsChanged();
    EXPECT_EQ(Seen.size(), 2U);
}

// Both types count as seen, so each tooltip here is opened by a tap. A tap on another cell moves
// the tooltip there, and a second tap on the same cell closes it.
TEST_F(ConsumableViewsTest, TapsOpenOneTooltipAtATimeAndItClosesAfterFiveSeconds)
{
    PreferenceStoreExtras::Store().SetInt(SeenKey(Xp), 1);
    PreferenceStoreExtras::Store().SetInt(SeenKey(Rush), 1);
    Consumables->Active = {Buff("1", Xp, Soon, "59m", 0.5F, "More XP"), Buff("2", Rush, Later, "1h", 0.5F, "Free")};
    auto& strip = Strip();
    BuffsChanged();
    auto cells = Cells(strip);
    ASSERT_EQ(cells.size(), 2U);

    cells[0]->TapForInfo();
    EXPECT_TRUE(cells[0]->ShowingTooltip());
    EXPECT_EQ(strip.TimedConsumableTooltipText(), "More XP");
    cells[1]->TapForInfo();
    EXPECT_FALSE(cells[0]->ShowingTooltip());
    EXPECT_TRUE(cells[1]->ShowingTooltip());
    cells[1]->TapForInfo();
    EXPECT_FALSE(cells[1]->ShowingTooltip());
    EXPECT_FALSE(strip.ShouldShowTooltip());

    cells[0]->TapForInfo();
    // Stops half a second short of the five-second limit. The further second below brings the
    // total to 5.5, past the limit, and the frames after it let the close reach the views.
    AdvanceTime(4.5);
    StepFrames(1);
    EXPECT_TRUE(cells[0]->ShowingTooltip());
    AdvanceTime(1);
    StepFrames(2);
    EXPECT_FALSE(cells[0]->ShowingTooltip());
    EXPECT_FALSE(strip.ShouldShowTooltip());

    // A switch of tab closes an open tooltip.
    cells[1]->TapForInfo();
    Root->SetActivePage(RootScreens::Lobbies);
    StepFrames(1);
    EXPECT_FALSE(cells[1]->ShowingTooltip());
    EXPECT_FALSE(strip.ShouldShowTooltip());
}

// Equality takes the id and the expiry and ignores the type. When neither buff has an id the two
// are equal even with different expiries; when only one lacks it they differ.
TEST_F(ConsumableViewsTest, TheComparerMatchesABuffByIdAndExpiry)
{
    // Wraps a buff as the untyped value a bound list passes to its comparer.
    const auto box = [](std::shared_ptr<TimedConsumable> buff) { return engine::Value::Boxed(std::move(buff)); };
    const auto a = Buff("1", Xp, Soon);
    const auto noId = Buff("", Xp, Soon);
    noId->BuffData->Id.reset();
    // Differs from noId in both type and expiry, so the case that pairs them proves that two
    // missing ids are enough.
    const auto noIdEither = Buff("", Rush, Later);
    noIdEither->BuffData->Id.reset();
    struct Case {
        engine::Value Left, Right;
        bool Equal;
    };
    const std::vector<Case> cases {
        {{}, {}, true},
        {box(a), {}, false},
        {box(a), engine::Value(std::string("1")), false},
        {box(a), box(Buff("1", Rush, Soon)), true},
        {box(a), box(Buff("1", Xp, Later)), false},
        {box(a), box(Buff("1", Xp, std::nullopt)), false},
        {box(Buff("1", Xp, std::nullopt)), box(Buff("1", Xp, std::nullopt)), true},
        {box(a), box(Buff("2", Xp, Soon)), false},
        {box(noId), box(noIdEither), true},
        {box(noId), box(a), false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(TimedConsumableComparer::Equals(cases[i].Left, cases[i].Right), cases[i].Equal) << "case " << i;
    // The hash is made from the id alone, so buffs that differ only in expiry share one. Buffs
    // without an id give 0, in line with their being equal, and so does a value that is no buff.
    EXPECT_EQ(TimedConsumableComparer::GetHashCode(box(a)), 2 * std::hash<std::string> {}("1"));
    EXPECT_EQ(TimedConsumableComparer::GetHashCode(box(noId)), 0U);
    EXPECT_EQ(TimedConsumableComparer::GetHashCode(engine::Value(3)), 0U);

    // The strip publishes it under the list's name + "Comparer".
    auto& strip = Strip();
    const auto comparer = FindValueComparer(strip, "TimedConsumables");
    ASSERT_TRUE(comparer);
    // The right side is a new object with the same id and expiry, so the match cannot rest on
    // pointer identity.
    EXPECT_TRUE(comparer(box(a), box(Buff("1", Xp, Soon))));
}

// A buff without an expiry has an infinite proportion. The cell turns that and NaN into a full bar
// of 1, while the final 0.25 passes unchanged and shows that the cell is not stuck at 1.
TEST_F(ConsumableViewsTest, ACellNeverHandsItsBarAProportionThatIsNotANumber)
{
    PreferenceStoreExtras::Store().SetInt(SeenKey(Xp), 1);
    Consumables->Active = {Buff("1", Xp, std::nullopt, "Infinite", std::numeric_limits<float>::infinity())};
    auto& strip = Strip();
    BuffsChanged();
    auto* cell = Cells(strip).at(0);
    EXPECT_EQ(cell->RemainingTimeString(), "Infinite");
    EXPECT_EQ(cell->RemainingTimeProportion(), 1.0F);
    // Writes into the time info the cell already shows; the event that follows makes it read the
    // value again.
    Consumables->Active[0]->TimeInfo->RemainingTimePropotion = std::numeric_limits<float>::quiet_NaN();
    DomainEvents::Raise(TimedConsumablesTimeInfoUpdatedEvent::Instance());
    EXPECT_EQ(cell->RemainingTimeProportion(), 1.0F);
    Consumables->Active[0]->TimeInfo->RemainingTimePropotion = 0.25F;
    DomainEvents::Raise(TimedConsumablesTimeInfoUpdatedEvent::Instance());
    EXPECT_EQ(cell->RemainingTimeProportion(), 0.25F);
}

TEST_F(ConsumableViewsTest, TheStripDrawsAnExpiredAndAnActiveBuffWithAnOpenTooltip)
{
    PreferenceStoreExtras::Store().SetInt(SeenKey(Xp), 1);
    PreferenceStoreExtras::Store().SetInt(SeenKey(Rush), 1);
    auto expired = Buff("1", Xp, Soon, "Expired", 0, "Double XP for every game");
    Consumables->Expired = {expired};
    Consumables->Active = {Buff("2", Rush, Later, "1h 20m", 0.65F, "Free tournament entries")};
    auto& strip = Strip();
    BuffsChanged();
    auto cells = Cells(strip);
    ASSERT_EQ(cells.size(), 2U);
    ASSERT_NE(cells[0]->BuffIcon(), nullptr);
    cells[1]->TapForInfo();
    // Gives the tooltip time to open and be laid out before the picture is read.
    StepFrames(3);
    EXPECT_TRUE(strip.GetGameObject().Find("Content/Tooltip")->ActiveSelf());
    ExpectScreen("TimedConsumableStrip");
}

// The choice rests on width divided by height: 540 and 520 by 1000 give 0.54 and 0.52 and stretch
// the bar, while 0.46 and 0.56 fall outside on either side and do not.
TEST_F(ConsumableViewsTest, TheFreeEntryBarStretchesOnTheTallPhoneClassesButNotTheTallest)
{
    shell::SafeAreaHelper::HasNotchInformation = true;
    World().CreateGameObject("Screen").AddComponent<shell::ScreenManager>();
    struct Case {
        int Width, Height;
        bool Stretched;
    };
    // 0.54 and 0.52 are the two tall classes; 0.46 is taller than 9:19.
    for (const auto& [width, height, stretched] :
        {Case {540, 1000, true}, Case {520, 1000, true}, Case {460, 1000, false}, Case {560, 1000, false}}) {
        // Must come before the bar is built, so that the bar sees this size. It hides the
        // fixture's Screen for one pass of the loop only.
        uikit::ScopedScreen screen {{width, height, 160, uikit::ScreenOrientation::Portrait,
            {0, 0, static_cast<float>(width), static_cast<float>(height)}}};
        auto& bar = ConsumableTemplates::BuildTimedConsumableFreebar(World(), *Canvas);
        StepFrames(2);
        EXPECT_EQ(bar.IsBarStreched(), stretched) << width;
        EXPECT_EQ(bar.GetGameObject().Find("StretchedBar")->ActiveSelf(), stretched) << width;
        // Each pass builds its own bar on the shared canvas, so the old one is removed first.
        World().Destroy(&bar.GetGameObject());
    }
    // The flag is static and outlives the fixture, so it is put back for the tests that follow.
    shell::SafeAreaHelper::HasNotchInformation = false;
}

} // namespace
} // namespace ruvo::ui

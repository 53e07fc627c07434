/*
 * The tests build the counters in a UI scene and drive them with fakes, raised events and stepped
 * frames. The fixture leaves the consumables manager unregistered until ManagerArrives, so a badge
 * can be checked before and after. Expectations read the view model's properties, the fake's list
 * of image requests, the tooltip object's active state, or a drawn frame compared with a reference
 * picture. Services and text sprite sheets are shared beyond one test, so TearDown unregisters
 * them.
 */
#include "features/economy/consumables/CurrencyCounters.h"

#include "features/economy/EconomyTestSupport.h"
#include "features/economy/EconomyTypes.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/consumables/ConsumableTemplates.h"
#include "features/economy/consumables/ConsumablesTestSupport.h"
#include "features/onboarding/FakeOnboardingManager.h"
#include "features/scenes/SceneParts.h"
#include "features/tournaments/ITournamentsXManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "services/economy/InventoryEvents.h"
#include "services/economy/InventoryService.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui {
namespace {

using namespace economytest;
using namespace consumablestest;

// Turned into std::string once, the type that Buff() takes.
const std::string Xp(DazuConsumableConstants::XpBoostType);
const std::string Master(DazuConsumableConstants::DaduVavuduVedaType);
const std::string Rush(DazuConsumableConstants::TournamentRushType);

class FakeTournaments final : public ITournamentsXManager {
public:
    // A test can flip this without raising an event, because the badge asks the service at each
    // read.
    bool Accessible = true;
    std::int32_t GetFreeEntriesCount(bool) const override { return 0; }
    bool CanAccessTournaments() const override { return Accessible; }
};

class CurrencyCountersTest : public EconomyFixture {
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
        auto device = std::make_shared<DeviceInfo>();
        // The same 6.5.0 is set for the client and for the feature below, so the feature counts as
        // supported and the badges can become active.
        device->ClientVersion = {6, 5, 0};
        DeviceInfo::SetInstance(device);
        FeatureService::Instance().SetFeatureVersions({{IConsumablesManager::FeatureName, {6, 5, 0}}});
        FeatureService::Instance().SetFeature(IConsumablesManager::FeatureName);
        CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
        CommonServiceFactory::Register<ITournamentsXManager>(Tournaments);
        // Two differently named sprites let ImageName tell which rush a badge shows.
        Consumables->CornerImages[BuffType::DaduVavuduVeda] = CommoditySpriteSheets::ImageSprite("RankMaster", 64);
        Consumables->CornerImages[BuffType::TournamentRush] = CommoditySpriteSheets::ImageSprite("TimeClock", 64);
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = {0.1F, 0.1F, 0.1F, 1};
        Canvas = &uikit::testing::AddCanvas(World(), "Canvas");
    }
    void TearDown() override
    {
        // Runs for every test, including the ticket test, which never calls ManagerArrives.
        CommonServiceFactory::Unregister<IConsumablesManager>();
        CommonServiceFactory::Unregister<IOnboardingManager>();
        CommonServiceFactory::Unregister<ITournamentsXManager>();
        CommonServiceFactory::Unregister<InventoryService>();
        CommonServiceFactory::Unregister<FeatureService>();
        DeviceInfo::SetInstance(nullptr);
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        EconomyFixture::TearDown();
    }
    ConsumableCornerViewModel& Corner(CornerType type)
    {
        auto& button
            = scenes::AddPanel(World(), *Canvas, "NewGameButton", scenes::Centered(240, 90), scenes::Palette::Go);
        auto& corner = ConsumableTemplates::BuildConsumableCorner(World(), button.GetGameObject(), type);
        // One frame lets the badge start and begin waiting before a test registers the manager.
        StepFrames(1);
        return corner;
    }
    void ManagerArrives()
    {
        CommonServiceFactory::Register<IConsumablesManager>(Consumables);
        // Gives the waiting coroutine time to see the service, resume and request its picture.
        StepFrames(2);
    }
    std::string ImageName(const ConsumableCornerViewModel& corner) const
    {
        // A missing picture gets a printable name, so a failed comparison stays readable and null
        // is not dereferenced.
        return corner.CornerImage() ? corner.CornerImage()->Name() : "<none>";
    }

    // The fixture keeps its own pointers to the fakes, so tests can change them after they are
    // registered.
    std::shared_ptr<FakeConsumables> Consumables = std::make_shared<FakeConsumables>();
    std::shared_ptr<testing::FakeOnboardingManager> Onboarding = std::make_shared<testing::FakeOnboardingManager>();
    std::shared_ptr<FakeTournaments> Tournaments = std::make_shared<FakeTournaments>();
    // Declared before Backend and Ui, so the 400 by 300 screen is in place when they are built and
    // is removed after them.
    uikit::ScopedScreen Screen {{400, 300, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 400, 300}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    engine::GameObject* Canvas = nullptr;
};

TEST_F(CurrencyCountersTest, CornerBadgesShowTheRushBuffOfTheirType)
{
    Consumables->Active = {Buff("1", Rush, std::nullopt), Buff("2", Master, std::nullopt)};
    auto& both = Corner(CornerType::Both);
    auto& master = Corner(CornerType::DaduVavuduVeda);
    auto& rush = Corner(CornerType::TournamentRush);
    EXPECT_FALSE(both.IsAnyConsumableActive()) << "every test is false before the manager is known";

    // The tournament rush comes first in the list but the other one is named here, so a badge that
    // simply took the first active buff would fail below.
    Consumables->LastCorner = BuffType::DaduVavuduVeda;
    ManagerArrives();
    EXPECT_TRUE(both.IsDazuMasterConsumableActive());
    EXPECT_TRUE(both.IsTournamentsRushConsumableActive());
    EXPECT_EQ(ImageName(both), "RankMaster") << "Both: the rush that expires last";
    EXPECT_EQ(ImageName(master), "RankMaster");
    EXPECT_EQ(ImageName(rush), "TimeClock");
    EXPECT_TRUE(rush.ShowTournamentConsumableCorner());
    EXPECT_TRUE(both.ShowConsumableCornerNewGameButton());

    // Only the tournament rush: the Ruvo Master badge asks for nothing and keeps its last picture hidden.
    Consumables->Active = {Buff("1", Rush, std::nullopt)};
    Consumables->LastCorner = BuffType::TournamentRush;
    // Drops the requests made when the manager arrived, so the count below covers just this event.
    Consumables->ImageRequests.clear();
    // The handlers run inside Raise and the fake answers at once, so the checks follow without a
    // frame in between.
    DomainEvents::Raise(ActiveTimedConsumablesUpdatedEvent::Instance());
    EXPECT_FALSE(master.IsDazuMasterConsumableActive());
    // The Both badge and the tournament badge ask for their picture again, so the list as a whole
    // is not empty; only requests for the other type must be absent.
    EXPECT_EQ(
        std::count(Consumables->ImageRequests.begin(), Consumables->ImageRequests.end(), BuffType::DaduVavuduVeda), 0);

    // The tournaments lobby closed; the core onboarding under way.
    Tournaments->Accessible = false;
    // No event is raised after the flag changes: the getter asks the service anew. The onboarding
    // check below works the same way.
    EXPECT_FALSE(rush.ShowTournamentConsumableCorner());
    Onboarding->AnyInProgress = true;
    EXPECT_TRUE(both.IsCoreOnboardingInProgress());
    EXPECT_FALSE(both.ShowConsumableCornerNewGameButton());
}

TEST_F(CurrencyCountersTest, OnlyTheXpBoostOrTheFeatureOffRequestsNoCornerImage)
{
    Consumables->Active = {Buff("1", Xp, std::nullopt)};
    auto& both = Corner(CornerType::Both);
    ManagerArrives();
    EXPECT_FALSE(both.IsDazuMasterConsumableActive());
    EXPECT_FALSE(both.IsTournamentsRushConsumableActive());
    EXPECT_FALSE(both.IsAnyConsumableActive());
    // The boost is active but is neither of the two rushes, so UpdateCorners stops at its first
    // test.
    EXPECT_TRUE(Consumables->ImageRequests.empty());

    Consumables->Active = {Buff("2", Rush, std::nullopt)};
    // The list now holds a rush that would count, so the flags below turn false through the
    // feature check alone.
    FeatureService::Instance().CanClientSupportFeature([](const std::string&) { return false; });
    DomainEvents::Raise(ActiveTimedConsumablesUpdatedEvent::Instance());
    EXPECT_FALSE(both.IsConsumableActive());
    EXPECT_FALSE(both.IsAnyConsumableActive());
    EXPECT_TRUE(Consumables->ImageRequests.empty());
}

TEST_F(CurrencyCountersTest, TheCornerBadgeIsDrawnOnItsButton)
{
    Consumables->Active = {Buff("1", Rush, std::nullopt)};
    Consumables->LastCorner = BuffType::TournamentRush;
    Corner(CornerType::Both);
    ManagerArrives();
    // Further frames let the new picture reach the screen before it is read back.
    StepFrames(2);
    auto screen = Backend->ReadScreen();
    // Stops the test here on failure, since the next statement dereferences the result.
    ASSERT_TRUE(screen.has_value());
    ruvo::testing::ExpectMatchesReference(*screen,
        std::filesystem::path(RUVO_ECONOMY_SCREENSHOTS) / "ConsumableCorner.png",
        std::filesystem::path(RUVO_ECONOMY_TESTDATA) / "ConsumableCorner.png", "ConsumableCorner");
}

TEST_F(CurrencyCountersTest, TheTicketCounterFollowsItsKeysItemAndOpensItsTooltip)
{
    Load({{"TicketX", "TournamentXTickets", "Tournament ticket"}});
    // The loaded row gives no description, so it is set on the manifest's own commodity object,
    // which the counter reads later.
    CommonServiceFactory::GetService<GameCommodityService>().CommodityManifest()->GetCommodity("TicketX")->Description
        = "Enter a tournament";
    auto& counter = ConsumableTemplates::BuildTicketCounter(World(), *Canvas);
    StepFrames(1);
    counter.SetData(engine::Value(std::string("TicketX")));
    // Nothing is in stock yet, so the quantity is 0, while name and description come from the
    // manifest and need no inventory.
    EXPECT_EQ(counter.TicketQuantity(), 0);
    EXPECT_EQ(counter.TicketName(), "Tournament ticket");
    EXPECT_EQ(counter.TicketDescription(), "Enter a tournament");

    auto inventory = std::make_shared<Inventory>();
    // Different amounts show which item is read: 9 instead of 3 would mean the counter took the
    // event's item.
    inventory->Create("TicketX")->Quantity = 3;
    inventory->Create("Other")->Quantity = 9;
    auto service = std::make_shared<InventoryService>(nullptr, true);
    service->UpdateInventory(inventory, std::nullopt, true);
    // Registered after SetData on purpose of order: the quantity getter looks the service up at
    // each read, so the key need not be set again.
    CommonServiceFactory::Register<InventoryService>(service);
    int announced = 0;
    const auto listener = MakePropertyChangedListener([&](bool, const engine::Value&) { ++announced; });
    // Added after SetData, which announces the quantity itself; the count of 1 below therefore
    // comes from the event alone.
    counter.AddOnPropertyChangedListener(listener, "TicketQuantity");
    DomainEvents::Raise(InventoryItemUpdatedEvent {inventory->Get("Other"), 1});
    EXPECT_EQ(announced, 1) << "any item's change re-announces the quantity";
    EXPECT_EQ(counter.TicketQuantity(), 3) << "which follows the ticket's own item";

    // A number is not a key, so the quantity drops from 3 to 0 although the inventory still holds
    // three tickets.
    counter.SetData(engine::Value(7));
    EXPECT_EQ(counter.TicketQuantity(), 0);
    EXPECT_EQ(counter.TicketName(), std::nullopt);

    counter.ShowTicketTooltip();
    // The property changes at once; the frames give the Tooltip object time to follow it.
    StepFrames(2);
    EXPECT_TRUE(counter.GetGameObject().Find("Tooltip")->ActiveSelf());
    counter.DismissTicketTooltip();
    StepFrames(2);
    EXPECT_FALSE(counter.GetGameObject().Find("Tooltip")->ActiveSelf());
}

} // namespace
} // namespace ruvo::ui

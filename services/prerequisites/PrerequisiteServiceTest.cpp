/*
 * Drives the prerequisite service against a scripted server reply and checks the immediate and the
 * waiting forms side by side. The fixture registers a real inventory service that has no inventory
 * until FetchInventory is called, which lets a test begin in the undecided state. Routines advance
 * only when a test runs frames, so each expectation on a callback follows a Frames call. The first
 * test covers single prerequisites by kind, the second covers lists, with a switchable handler to
 * hold one answer open.
 */
#include "services/prerequisites/PrerequisiteService.h"

#include "services/core/DiskBasedCache.h"
#include "services/economy/InventoryService.h"
#include "services/network/NetworkTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

class PrerequisiteServiceTest : public nettest::NetworkServiceFixture {
protected:
    // The base fixture comes first because the world and the network doubles used below belong to
    // it. File persistence is turned off before the inventory service is created.
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        OrvantaServices::IsFilePersistenceEnabled = false;
        CommonServiceFactory::Register<InventoryService>(std::make_shared<InventoryService>(nullptr, true));
        auto& host = World().CreateGameObject("Prerequisites").AddComponent<nettest::RoutineHost>();
        Service = std::make_unique<PrerequisiteService>(engine::Handle<engine::Component>(&host));
        Service->RegisterOrvantaHandlers();
    }
    // Undoes SetUp in reverse: the prerequisite service goes before the inventory service it
    // queries, and the base fixture, whose world holds the routine host, goes last. The
    // persistence flag is static, so it has to be put back for tests that run afterwards.
    void TearDown() override
    {
        Service.reset();
        CommonServiceFactory::Unregister<InventoryService>();
        DiskBasedCache::ShutDown();
        OrvantaServices::IsFilePersistenceEnabled = true;
        NetworkServiceFixture::TearDown();
    }

    static std::shared_ptr<Prerequisite> Owns(const char* key, int quantity)
    {
        auto prerequisite = std::make_shared<CommodityOwnedPrerequisite>();
        prerequisite->CommodityKey = key;
        prerequisite->Quantity = quantity;
        return prerequisite;
    }
    // The inventory arrives from the server.
    void FetchInventory(int gems)
    {
        Response<InventoryResponse> reply;
        reply.Data = std::make_shared<InventoryResponse>();
        reply.Data->OwnedItems["gems"] = std::make_shared<UserInventoryLineItemDto>();
        reply.Data->OwnedItems["gems"]->Count = gems;
        // The scripted reply has to be in place before the request is queued. The caller must
        // still run frames for the inventory to arrive.
        Http->Set("inventory/me/inventory", testing::ScriptedHttp::Protobuf(nettest::Encode(reply)));
        NetworkService::QueueNetworkRequest(CommonServiceFactory::GetService<InventoryService>().UpdateInventory(
            nullptr, NetworkRequestPriority::High, false));
    }

    std::unique_ptr<PrerequisiteService> Service;
};

TEST_F(PrerequisiteServiceTest, EachKindIsEvaluatedByItsHandlerAndKindsWithoutOneFail)
{
    const auto five = Owns("gems", 5);
    const auto six = Owns("gems", 6);
    // Before any inventory: undecided now, and the waiting form waits for the inventory.
    EXPECT_EQ(Service->TryEvaluatePrerequisite(five.get()), std::nullopt);
    std::vector<bool> answers;
    Service->EvaluatePrerequisite(five, [&](bool satisfied) { answers.push_back(satisfied); });
    // With no inventory the routine stays suspended, so the callback must not have run after these
    // frames.
    Frames(3);
    EXPECT_TRUE(answers.empty());
    FetchInventory(5);
    Frames(8);
    EXPECT_EQ(answers, std::vector<bool> {true});

    auto quest = std::make_shared<QuestCompletedPrerequisite>();
    quest->QuestKey = "q1";
    auto group = std::make_shared<QuestGroupCompletedPrerequisite>();
    group->Group = "g";
    struct Case {
        const char* Name;
        std::shared_ptr<ruvo::Prerequisite> Prerequisite;
        bool Expected;
    };
    const Case cases[] = {
        {"owns 5 of 5", five, true},
        {"owns 5 of 6", six, false},
        {"owns none of another", Owns("coins", 1), false},
        {"asks for 0 of another", Owns("coins", 0), true},
        {"unknown kind", std::make_shared<UnknownPrerequisite>(), false},
        {"quest completed: no handler", quest, false},
        {"quest group completed: no handler", group, false},
        {"random interval: no handler", std::make_shared<RandomIntervalPrerequisite>(), false},
    };
    // By now the inventory holds 5 gems, so both forms must give the same definite answer. Asking
    // for 0 coins passes although the player has none, since 0 >= 0.
    for (const auto& c : cases) {
        EXPECT_EQ(Service->TryEvaluatePrerequisite(c.Prerequisite.get()), c.Expected) << c.Name;
        answers.clear();
        Service->EvaluatePrerequisite(c.Prerequisite, [&](bool satisfied) { answers.push_back(satisfied); });
        Frames(2);
        EXPECT_EQ(answers, std::vector<bool> {c.Expected}) << c.Name;
    }
    // Three kinds have no handler and each is looked up by both forms, which makes 3 x 2 = 6
    // warnings. The unknown kind adds one more through the waiting form only, hence at least 6 and
    // not exactly 6.
    EXPECT_GE(Logs->Count(LogLevel::Warn, "does not have a registered handler and will always fail evaluation"), 6U);
}

// A handler whose state can be switched on, and that counts its tests.
struct SwitchPrerequisite : Prerequisite { };
struct SwitchHandler final : PrerequisiteHandler<SwitchPrerequisite> {
    bool Ready = false;
    // Mutable because the test of a prerequisite is a const method.
    mutable int Tests = 0;
    bool IsStateReady() const override { return Ready; }
    engine::Routine WaitForState() override
    {
        co_await engine::WaitUntil([this] { return Ready; });
    }
    bool IsSatisfiedBy(const SwitchPrerequisite&) const override
    {
        ++Tests;
        return true;
    }
};

// Checks how list answers combine, then that the waiting form leaves later entries alone after a
// failure and resumes once a handler's state turns ready.
TEST_F(PrerequisiteServiceTest, ListsTakeTheFirstNoAndTheWaitingFormStopsThere)
{
    auto handler = std::make_shared<SwitchHandler>();
    Service->RegisterPrerequisiteHandler(handler);
    const auto undecided = std::make_shared<SwitchPrerequisite>();
    const auto passes = Owns("gems", 0);
    const auto fails = Owns("gems", 1);
    // An inventory with 0 gems is still an inventory, so the commodity handler is ready: needing 0
    // passes and needing 1 fails.
    FetchInventory(0);
    Frames(8);

    // The undecided entry comes before the failing one, yet the definite no wins.
    EXPECT_EQ(Service->TryEvaluatePrerequisites({passes, undecided, fails}), false);
    EXPECT_EQ(Service->TryEvaluatePrerequisites({passes, undecided}), std::nullopt);
    EXPECT_EQ(Service->TryEvaluatePrerequisites({}), true);

    std::vector<bool> answers;
    Service->EvaluatePrerequisites({passes, fails, undecided}, [&](bool satisfied) { answers.push_back(satisfied); });
    Frames(2);
    EXPECT_EQ(answers, std::vector<bool> {false});
    EXPECT_EQ(handler->Tests, 0) << "stopped at the first failure";

    answers.clear();
    Service->EvaluatePrerequisites({passes, undecided}, [&](bool satisfied) { answers.push_back(satisfied); });
    Frames(3);
    EXPECT_TRUE(answers.empty()) << "waits for the state";
    // The suspended wait reads this flag through the handler, so the routine goes on within the
    // next frames and reports yes.
    handler->Ready = true;
    Frames(2);
    EXPECT_EQ(answers, std::vector<bool> {true});
}

} // namespace
} // namespace ruvo

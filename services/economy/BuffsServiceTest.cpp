/*
 * Drives a BuffsService frame by frame against scripted HTTP answers, a settable user id and a
 * server clock started at a known time, and checks the buffs it holds and the changes it
 * announces. The fixture starts the storage, registers the user and subscribes to the change event
 * before a test makes the service, because the service already loads its files and announces
 * stored buffs while it is being constructed. A test then scripts the answers, calls Make, and
 * lets Run step the frames in which the service's routines progress. The last test uses no fixture
 * and checks how the stored set is encoded and read.
 */
#include "services/economy/BuffsService.h"

#include "services/core/DomainEvents.h"
#include "services/core/LocalStorage.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkTestSupport.h"
#include "services/network/ServerDateTime.h"
#include "testing/WireBytes.h"

#include <filesystem>

namespace ruvo {
namespace {

using namespace nettest;
using testing::ScriptedHttp;

// An absent Id means that nobody is logged in; a test logs in by assigning it, even while the
// service is already running.
class OneUser final : public ILoggedInUser {
public:
    std::optional<std::int32_t> LoggedInUserId() const override { return Id; }
    std::optional<std::int32_t> Id;
};

// The id and key follow from the type: Buff("xp", ...) gets "xp-id" and "xp-key", which match the
// definition made in SetUp. Without an expiry the buff is permanent.
std::shared_ptr<UserBuffDto> Buff(std::string type, std::optional<DateTime> expiry)
{
    auto buff = std::make_shared<UserBuffDto>();
    buff->Id = type + "-id";
    buff->CommodityKey = type + "-key";
    // Moved only here, because the id and the key above are still built from it.
    buff->Type = std::move(type);
    buff->Expiry = expiry;
    return buff;
}

class BuffsServiceTest : public NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        DeploymentSettings scrambling = DeploymentSettings::Current();
        scrambling.ScrambleMask = 0xA7; // a throwaway test mask
        DeploymentSettings::Install(scrambling);
        // The first test restarts the service and reads back what the earlier one wrote, so
        // persistence has to be on.
        OrvantaServices::IsFilePersistenceEnabled = true;
        Host = &World().CreateGameObject("BuffsHost").AddComponent<RoutineHost>();
        LocalStorage::Initialize(*Host);
        StepFrames(1);
        CommonServiceFactory::Register<ILoggedInUser>(User);
        // Expiries in the tests are written as Start plus some seconds, so the clock has to begin
        // at Start.
        ServerClock::Reset(Start);
        // The service refills one shared event object, so the handler keeps a copy of each event
        // rather than a reference to it.
        _changes = DomainEvents::RegisterDomainEventHandler<ActiveBuffsChangedDomainEvent>(
            [this](const ActiveBuffsChangedDomainEvent& event) { Changes.push_back(event); });

        auto manifest = std::make_shared<BuffsManifest>();
        manifest->Version = "3";
        auto definition = std::make_shared<BuffDto>();
        definition->Id = "xp-id";
        definition->Type = "xp";
        definition->CommodityKey = "xp-key";
        // One unit is worth an hour; the credit test below multiplies this by the quantity.
        definition->Duration = TimeSpan::FromSeconds(3600);
        manifest->Buffs.emplace();
        (*manifest->Buffs)["xp-id"] = definition;
        Response<BuffsManifest> manifestReply;
        manifestReply.Data = manifest;
        // Kept in a member so that a test which first lets the manifest request fail can put the
        // good answer back.
        ManifestAnswer = ScriptedHttp::Protobuf(Encode(manifestReply));
        Http->Set("buffs/manifest", ManifestAnswer);
    }

    void TearDown() override
    {
        // The service goes first, while its host, the storage and the registered user are still
        // there; Settle then lets pending writes finish before the storage is shut down.
        Service.reset();
        DomainEvents::UnregisterDomainEventHandler<ActiveBuffsChangedDomainEvent>(*_changes);
        Settle();
        LocalStorage::ShutDown({});
        CommonServiceFactory::Unregister<ILoggedInUser>();
        NetworkServiceFixture::TearDown();
    }

    void Settle()
    {
        while (LocalStorage::IsWriting())
            std::this_thread::yield();
    }

    // Turns seconds into frames at 60 a second and adds one, so Run(0.5) steps 31 frames. Settling
    // before every frame and at the end keeps the outcome independent of how fast the disk is.
    void Run(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            Settle();
            Frames(1);
        }
        Settle();
    }

    // Replaces the earlier answer, so calling it again changes what the next fetch receives.
    void ActiveReply(std::vector<std::shared_ptr<UserBuffDto>> buffs)
    {
        Response<std::vector<std::shared_ptr<UserBuffDto>>> reply;
        reply.Data = std::move(buffs);
        Http->Set("buffs/me/active", ScriptedHttp::Protobuf(Encode(reply)));
    }

    void Make() { Service = std::make_unique<BuffsService>(engine::Handle<engine::Component>(Host), false); }

    const DateTime Start = DateTime(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    RoutineHost* Host = nullptr;
    std::shared_ptr<OneUser> User = std::make_shared<OneUser>();
    std::unique_ptr<BuffsService> Service;
    std::vector<ActiveBuffsChangedDomainEvent> Changes;
    ScriptedHttp::Answer ManifestAnswer;

private:
    // Needed to unregister in TearDown; the handler captures this and would dangle if it outlived
    // the fixture.
    std::shared_ptr<GenericHandler<ActiveBuffsChangedDomainEvent>> _changes;
};

TEST_F(BuffsServiceTest, FetchesAfterLoginAndExpiresOnTheServerClock)
{
    ActiveReply({Buff("xp", Start.AddSeconds(5)), Buff("coins", std::nullopt)});
    Make();
    Run(1);
    EXPECT_TRUE(Http->Requests().empty()) << "nothing is asked before a login";
    EXPECT_FALSE(Service->AreUserBuffsLoaded());

    User->Id = 7;
    Run(0.5);
    ASSERT_TRUE(Service->IsBuffManifestLoaded());
    ASSERT_TRUE(Service->AreUserBuffsLoaded());
    ASSERT_EQ(Service->ActiveUserBuffs().size(), 2U);
    ASSERT_EQ(Changes.size(), 1U);
    EXPECT_EQ(Changes[0].BuffsActivated.size(), 2U);
    EXPECT_EQ(Service->ActiveUserBuffDefinitions().size(), 1U) << "only xp has a definition";

    // With this run 61 + 31 + 151 = 243 frames have passed, about 4.05 s, so the buff that expires
    // at 5 s must still be held.
    Run(2.5); // server time about 4 s after the buff's start
    EXPECT_EQ(Service->ActiveUserBuffs().size(), 2U);
    // Another 121 frames bring the clock to about 6.07 s, more than a second past the expiry, so
    // at least one pass of the one-second check falls after it.
    Run(2);
    ASSERT_EQ(Service->ActiveUserBuffs().size(), 1U) << "expired on the server's clock";
    EXPECT_EQ(Service->ActiveUserBuffs()[0]->Type, "coins") << "permanent buffs stay";
    ASSERT_EQ(Changes.size(), 2U);
    ASSERT_EQ(Changes[1].BuffsDeactivated.size(), 1U);
    EXPECT_EQ(Changes[1].BuffsDeactivated[0]->Type, "xp");
    EXPECT_TRUE(Changes[1].BuffsActivated.empty());

    // The next start knows the manifest and what is still active before any server call.
    Service.reset();
    // With nobody logged in and no frame stepped after Make, whatever the new service holds comes
    // from the files.
    User->Id.reset();
    Changes.clear();
    Make();
    EXPECT_TRUE(Service->IsBuffManifestLoaded());
    ASSERT_EQ(Service->ActiveUserBuffs().size(), 1U);
    ASSERT_EQ(Changes.size(), 1U);
    EXPECT_EQ(Changes[0].BuffsActivated.size(), 1U);
}

TEST_F(BuffsServiceTest, BuffsAreMatchedByTypeAndTheManifestIsRetriedUntilTheServerAnswers)
{
    Http->Set("buffs/manifest", ScriptedHttp::TransportFailure());
    ActiveReply({Buff("xp", std::nullopt)});
    User->Id = 7;
    Make();
    // Seeds an xp buff without announcing it, so that the later fetch meets a held buff of the
    // same type.
    Service->SetActiveUserBuffs({Buff("xp", std::nullopt)});
    Run(2);
    // With these waits the attempts fall at about 0, 0.25, 0.75 and 1.75 s, so two seconds have
    // room for four and the check asks for three.
    EXPECT_GE(Http->CountFor("buffs/manifest"), 3U) << "0.25, 0.5 and 1 s between attempts";
    EXPECT_EQ(Http->CountFor("buffs/me/active"), 0U) << "active buffs wait for a manifest";

    Http->Set("buffs/manifest", ManifestAnswer);
    // The wait has been doubling in the meantime; twelve seconds exceed its 10 s limit, so an
    // attempt is certain to fall within them.
    Run(12);
    EXPECT_TRUE(Service->IsBuffManifestLoaded());
    EXPECT_EQ(Http->CountFor("buffs/me/active"), 1U);
    EXPECT_TRUE(Changes.empty()) << "an xp buff replaced by an xp buff changes nothing";

    ActiveReply({Buff("gold", std::nullopt)});
    // An explicit second fetch: gold is new and xp is gone from the reply, and one event reports
    // both.
    Service->UpdateActiveUserBuffs();
    Run(0.5);
    ASSERT_EQ(Changes.size(), 1U);
    ASSERT_EQ(Changes[0].BuffsActivated.size(), 1U);
    EXPECT_EQ(Changes[0].BuffsActivated[0]->Type, "gold");
    ASSERT_EQ(Changes[0].BuffsDeactivated.size(), 1U);
    EXPECT_EQ(Changes[0].BuffsDeactivated[0]->Type, "xp");
}

} // namespace
} // namespace ruvo

namespace ruvo {
namespace {

TEST_F(BuffsServiceTest, ClientCreditsExtendAndSpendingEndsABuff)
{
    ActiveReply({});
    User->Id = 7;
    Make();
    Run(0.5);
    ASSERT_TRUE(Service->AreUserBuffsLoaded());
    Service->HandleInventoryItemQuantityChangedByClient("unknown-key", 1, 1);
    EXPECT_TRUE(Service->ActiveUserBuffs().empty()) << "not a buff commodity";

    // Nothing is held yet, so three units run from now: 3 * 3600 = 10800 s. The clock is already
    // about half a second past Start, which the two-second tolerance below absorbs.
    Service->HandleInventoryItemQuantityChangedByClient("xp-key", 3, 3);
    ASSERT_EQ(Service->ActiveUserBuffs().size(), 1U);
    const DateTime expiry = *Service->ActiveUserBuffs()[0]->Expiry;
    EXPECT_NEAR(
        expiry.Ticks() - Start.Ticks(), TimeSpan::FromSeconds(3 * 3600).Ticks(), TimeSpan::FromSeconds(2).Ticks());
    // A running buff is extended from its own expiry and not from now, so the difference is
    // exactly one hour and needs no tolerance.
    Service->HandleInventoryItemQuantityChangedByClient("xp-key", 1, 4);
    EXPECT_EQ(Service->ActiveUserBuffs()[0]->Expiry->Ticks() - expiry.Ticks(), TimeSpan::FromSeconds(3600).Ticks());
    ASSERT_EQ(Changes.size(), 1U) << "an extension announces nothing";

    Service->HandleInventoryItemQuantityChangedByClient("xp-key", -1, 3);
    EXPECT_EQ(Service->ActiveUserBuffs().size(), 1U) << "units remain";
    // Nothing is left after this, which is less than one unit, so the buff ends and a second event
    // announces it.
    Service->HandleInventoryItemQuantityChangedByClient("xp-key", -3, 0);
    EXPECT_TRUE(Service->ActiveUserBuffs().empty());
    ASSERT_EQ(Changes.size(), 2U);
    EXPECT_EQ(Changes[1].BuffsDeactivated.size(), 1U);
}

// The stored set's bytes: an empty list writes nothing and reads back absent; a file holding one
// buff (as the service has always written it) still reads.
TEST(PersistentBuffsSet, EmptyWritesNothingAndAStoredFileStillReads)
{
    PersistentBuffsSet empty;
    empty.PersistedBuffs = std::vector<std::shared_ptr<UserBuffDto>> {};
    EXPECT_EQ(testing::BytesOf(empty), Bytes {});
    EXPECT_FALSE(testing::ValueOf<PersistentBuffsSet>(Bytes {}).PersistedBuffs);

    // The bytes are spelled out instead of being encoded here, so a change to the format can't go
    // unnoticed by altering writer and reader together.
    const auto stored = testing::ValueOf<PersistentBuffsSet>(testing::Hex("0A 0A 0A 02 62 31 32 04 08 B6 D6 02"));
    ASSERT_TRUE(stored.PersistedBuffs);
    ASSERT_EQ(stored.PersistedBuffs->size(), 1U);
    EXPECT_EQ((*stored.PersistedBuffs)[0]->Id, "b1");
    EXPECT_EQ((*stored.PersistedBuffs)[0]->Expiry, DateTime(2030, 1, 1));
}

} // namespace
} // namespace ruvo

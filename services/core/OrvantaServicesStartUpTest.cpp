/*
 * Tests start-up, drain and shut-down of the services library against a scripted HTTP transport
 * and a world stepped frame by frame. The fixture installs test settings, the transport and a
 * routine host; a test adjusts Configuration(), calls Start and lets FramesUntil advance frames
 * and worker together. Order is checked through Journal, to which the device factory, the realtime
 * hooks and the event handlers append. The library keeps its state in statics shared by all tests
 * of the process, so TearDown shuts it down first and then puts those statics back.
 */
#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/IJsonSerializer.h"
#include "core/common/messages/actions/ClientAction.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "core/wire/Serializers.h"
#include "services/account/UserService.h"
#include "services/core/BackgroundWorkComponent.h"
#include "services/core/CacheKey.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/core/OrvantaServicesConfiguration.h"
#include "services/core/RealtimeChannelStartUp.h"
#include "services/economy/CommodityServiceRegistry.h"
#include "services/economy/InventoryService.h"
#include "services/features/FeatureEvents.h"
#include "services/messaging/InAppMessagesService.h"
#include "services/network/APIAuditor.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"
#include "services/network/OfflineResponseProvider.h"
#include "services/network/RequestPreparation.h"
#include "services/prerequisites/PrerequisiteService.h"
#include "testing/EngineFixture.h"
#include "testing/ScriptedHttp.h"
#include "testing/TestSecrets.h"
#if RUVO_DEVELOPER
#include "services/network/SimpleHttpMonitor.h"
#endif

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace ruvo {
namespace {

// The .invalid top-level domain is reserved and does not resolve, so a request that bypassed the
// scripted transport would reach no server.
constexpr const char* BaseUrl = "https://api.test.invalid";

// Empty on purpose: start-up needs just a component that can run routines and whose object can
// take the worker component.
struct RoutineHost final : engine::Component { };

// A minimal request body with one text in wire field 1, enough for the request factory to have
// something to encode.
struct ProbeBody : Request {
    std::optional<std::string> Text = "probe";
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &ProbeBody::Text)); }
};

// A commodity service that notes its shut-down in the journal.
struct JournalCommodityService final : ICommodityService {
    // The journal is held by reference and belongs to the fixture. The registry lets go of the
    // service during ShutDown, which TearDown runs at the latest, while the fixture is still
    // alive.
    explicit JournalCommodityService(std::vector<std::string>& journal)
        : Journal(journal)
    { }
    void ShutDown() override { Journal.push_back("commodity services"); }
    std::vector<std::string>& Journal;
};

// GoogleTest makes a new fixture object for each test, so Journal starts empty and the pointers
// start unset; what carries over between tests is the static state that SetUp and TearDown handle.
class ServicesStartUp : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // Saved before anything is changed, so that TearDown can reinstall exactly these settings.
        _savedDeployment = DeploymentSettings::Current();
        DeploymentSettings settings = _savedDeployment;
        settings.SigningSecret = testing::TestSecrets::SigningSecret;
        settings.DefaultSessionToken = testing::TestSecrets::DefaultSessionToken;
        settings.ScrambleMask = 0xA7;
        DeploymentSettings::Install(settings);
        NetworkService::RestoreInitialState();
        // Must be empty at the start: the first test expects no device facts until the user
        // service has been started.
        DeviceInfo::SetInstance(nullptr);
        DiskBasedCache::SetCacheVersionSuffix("v4");
        Http = std::make_shared<testing::ScriptedHttp>(World(), BaseUrl);
        // Answers the requests that no test scripts, such as those the services send on their own.
        Http->SetDefault(testing::ScriptedHttp::Answer {});
        auto& services = World().CreateGameObject("Services");
        Host = &services.AddComponent<RoutineHost>();
    }

    void TearDown() override
    {
        // The runner, not IsInitialized, tells whether there is something to take down. Initialize
        // sets the runner first, while IsInitialized stays false until the user is known; a test
        // that shut the library down itself has left the runner null.
        if (OrvantaServices::CoroutineRunner)
            OrvantaServices::ShutDown();
        // ShutDown leaves this flag true, and it is the next Initialize that clears it.
        OrvantaServices::IsShuttingDown = false;
        OrvantaServices::IsFilePersistenceEnabled = true;
        // Initialize leaves both lists alone when a configuration gives no entries, so entries
        // from one test would otherwise show up in the next.
        OrvantaServices::FrozenDLCItems.clear();
        OrvantaServices::OfflineFallbackDLCItems.clear();
        // The hooks capture the fixture and must not outlive it. They are cleared after the
        // shut-down above, which still calls the ShutDown hook.
        RealtimeChannelStartUp::Start = nullptr;
        RealtimeChannelStartUp::ShutDown = nullptr;
        NetworkService::RestoreInitialState();
        OfflineResponseProvider::RestoreInitialState();
        APIAuditor::Instance().RestoreInitialState();
        DeviceInfo::SetInstance(nullptr);
#if RUVO_DEVELOPER
        SimpleHttpMonitor::LoggedInUserId = nullptr;
#endif
        DiskBasedCache::SetCacheVersionSuffix("");
        DeploymentSettings::Install(_savedDeployment);
        // Last, because the shut-down above still works on the host component and its object.
        EngineFixture::TearDown();
    }

    // A working configuration without an initial user. With file persistence on, the user is then
    // looked up in the stored files on the worker, so a test has to step frames before the library
    // is ready; setting InitialUser makes it ready inside Initialize.
    OrvantaServicesConfiguration Configuration()
    {
        OrvantaServicesConfiguration config;
        config.ServerUrl = BaseUrl;
        config.ProtobufSerializer = std::make_shared<Serializers>();
        config.CoroutineRunner = engine::Handle<engine::Component>(Host);
        config.NetworkTimeoutSeconds = 40;
        config.IsOfflineEnabled = true;
        return config;
    }

    OrvantaServices::DeviceInfoFactory Device()
    {
        // The journal entry shows when start-up asks for the facts. The version and bundle set
        // here come back as c_version and c_bundle in the request URLs.
        return [this] {
            Journal.push_back("device facts");
            auto device = std::make_shared<DeviceInfo>();
            device->SetVersion("7.1.0");
            device->Bundle = "com.example.dice";
            device->Platform = Platform::Linux;
            return device;
        };
    }

    // Everything the services start (the transport is the host's, registered after the locator is emptied).
    void Start(const OrvantaServicesConfiguration& config)
    {
        CommonServiceFactory::Register<net::IHttpTransport>(Http);
        OrvantaServices::Initialize(Device(), config);
        // The worker component exists once Initialize has run. Registering its work lets ShutDown,
        // the drain and FramesUntil find it through the locator.
        if (auto* worker = Host->GetGameObject().GetComponent<BackgroundWorkComponent>())
            CommonServiceFactory::Register<BackgroundWork>(worker->SharedWork());
    }

    // The token goes into SecretKey, and the tests expect it back in the session header of a sent
    // request.
    static std::shared_ptr<DeviceUserDto> User(std::int32_t id, std::string token)
    {
        auto user = std::make_shared<DeviceUserDto>();
        user->Id = id;
        user->SecretKey = std::move(token);
        return user;
    }

    // A request of the kind a service sends once it is told that the services are ready.
    std::shared_ptr<NetworkRequest<>> Probe(
        std::string route, int& completions, NetworkRequestPriority priority = NetworkRequestPriority::High)
    {
        // The counter is captured by reference, so it has to live as long as the request can still
        // complete. Low priority is what the tests use to keep a request waiting in the queue.
        return NetworkRequestFactory::CreateNetworkRequest(
            std::move(route), HttpMethod::Get, std::make_shared<ProbeBody>(),
            [&completions](const Response<>&) { ++completions; }, priority);
    }

    // Steps frames, letting the worker finish after each, until the condition holds (at most 200).
    template<class Condition> bool FramesUntil(Condition condition)
    {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // It runs again for the return value and should therefore have no side effects.
        for (int i = 0; i < 200 && !condition(); ++i) {
            StepFrames(1);
            // Looked up after each step, since a shut-down or a new start changes what the locator
            // holds.
            auto* worker = CommonServiceFactory::GetServiceIfExists<BackgroundWork>();
            // The worker runs on a real thread, so stepping frames alone would race with it. The
            // deadline keeps a stuck job from hanging the test: after 10 s the loop goes on to the
            // next frame.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (worker && worker->HasWorkRemaining() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
        }
        return condition();
    }

    // The first request sent to the route, or nullptr when there was none. The pointer leads into
    // the transport's own record, so the tests read it without stepping further frames.
    const testing::ScriptedHttp::Sent* SentTo(const std::string& route) const
    {
        for (const auto& sent : Http->Requests())
            if (sent.Route == route)
                return &sent;
        return nullptr;
    }

    // The name is compared exactly, including case. An absent header gives nullopt and so differs
    // from one with an empty value.
    static std::optional<std::string> Header(const net::HttpRequestMessage& request, std::string_view name)
    {
        for (const auto& [key, value] : request.Headers)
            if (key == name)
                return value;
        return std::nullopt;
    }

    // Shared with the locator, where Start registers it as the transport.
    std::shared_ptr<testing::ScriptedHttp> Http;
    // Not owned: the component belongs to the "Services" object of the world.
    RoutineHost* Host = nullptr;
    // What happened, in order; a test clears it when it wants to leave out the start-up entries.
    std::vector<std::string> Journal;

private:
    DeploymentSettings _savedDeployment;
};

// With an initial user and file persistence on, the user is known inside Initialize; the ready event still
// comes only once the network service is configured and every service exists, so a request queued by its
// handler goes out to the base URL with the device facts and the user's session.
TEST_F(ServicesStartUp, StartsInOrderAndReportsReadyOnlyOnceEverythingIsUp)
{
    // With this hook set, Initialize calls it in place of PusherService::StartUp. The checks
    // inside pin down its position: after the serializers and the in-app messages, before local
    // storage.
    RealtimeChannelStartUp::Start = [this](engine::Component& host) {
        Journal.push_back("realtime channel");
        EXPECT_EQ(&host, Host);
        EXPECT_TRUE(CommonServiceFactory::ServiceExists<ClientProtobufSerializer>());
        EXPECT_TRUE(CommonServiceFactory::ServiceExists<IJsonSerializer>());
        EXPECT_TRUE(CommonServiceFactory::ServiceExists<IServerEventsSerializer>());
        // Protobuf is the default serializer because the configuration leaves
        // UseJsonForDefaultSerialization off.
        EXPECT_EQ(std::string(CommonServiceFactory::GetService<ISerializer>().MimeType()), "application/x-protobuf");
        EXPECT_TRUE(CommonServiceFactory::ServiceExists<InAppMessagesService>());
        EXPECT_EQ(Host->GetGameObject().GetComponent<BackgroundWorkComponent>(), nullptr) << "local storage is next";
    };
    // Raised while the FeatureService is being constructed. Local storage has put the worker on
    // the host by then, but DeviceInfo::Initialize comes later.
    auto features = DomainEvents::RegisterDomainEventHandler<FeaturesUpdatingEvent>([this](const auto&) {
        Journal.push_back("features");
        EXPECT_NE(Host->GetGameObject().GetComponent<BackgroundWorkComponent>(), nullptr);
        EXPECT_EQ(DeviceInfo::Instance(), nullptr) << "the device facts are made the instance after the user";
    });
    int completions = 0;
    // The user's completion arrives in the middle of Initialize, is noted there and is delivered
    // at its end. That is why the network settings and the services registered last can be checked
    // in this handler.
    auto ready = DomainEvents::RegisterDomainEventHandler<OrvantaServicesInitializedEvent>([&](const auto&) {
        Journal.push_back("initialized");
        EXPECT_TRUE(OrvantaServices::IsInitialized);
        EXPECT_EQ(NetworkService::BaseUrl, BaseUrl);
        EXPECT_EQ(NetworkService::MaxNumberOfRequestsPerBatch, 10);
        EXPECT_NE(DeviceInfo::Instance(), nullptr);
        EXPECT_TRUE(CommonServiceFactory::ServiceExists<InventoryService>());
        EXPECT_TRUE(CommonServiceFactory::ServiceExists<PrerequisiteService>());
        NetworkService::QueueNetworkRequest(Probe("me/inbox", completions));
    });

    auto config = Configuration();
    // An initial user together with file persistence, on by default, leads to FinishUserInitialize
    // without waiting for a frame.
    config.InitialUser = User(42, testing::TestSecrets::SessionToken);
    Start(config);

    // No frame has been stepped yet, so all four entries, "initialized" included, were written
    // inside Start.
    EXPECT_EQ(Journal, (std::vector<std::string> {"realtime channel", "device facts", "features", "initialized"}));
    EXPECT_TRUE(OrvantaServices::IsPusherEnabled);
    ASSERT_TRUE(FramesUntil([&] { return completions == 1; }));
    const auto* sent = SentTo("me/inbox");
    ASSERT_NE(sent, nullptr);
    const std::string& url = sent->Request.Url;
    // rfind with position 0 can match at index 0 alone, which makes this a test for the prefix.
    EXPECT_EQ(url.rfind(std::string(BaseUrl) + "/me/inbox?", 0), 0U) << url;
    // The nonce is checked for presence, not for a value.
    for (const char* fact : {"c_platform=linux", "c_version=7.1.0", "c_bundle=com.example.dice", "c_nonce="})
        EXPECT_NE(url.find(fact), std::string::npos) << fact << " missing from " << url;
    EXPECT_EQ(Header(sent->Request, RequestPreparation::SessionTokenHeaderKey), testing::TestSecrets::SessionToken);
}

// With file persistence off, OnUserInitialized starts FinishUserInitializeNextFrame instead of
// finishing directly. The routine suspends once, so the event count is 0 after Start and 1 after a
// single frame.
TEST_F(ServicesStartUp, ReadyComesOneFrameLaterWithoutFilePersistence)
{
    int raised = 0;
    auto ready
        = DomainEvents::RegisterDomainEventHandler<OrvantaServicesInitializedEvent>([&](const auto&) { ++raised; });
    auto config = Configuration();
    config.IsFilePersistenceEnabled = false;
    Start(config);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(OrvantaServices::IsInitialized);
    StepFrames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(OrvantaServices::IsInitialized);
    // Persistence is off, so the run must not have created the cache folder either.
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / DiskBasedCache::CacheDirectory));
}

// The model that start-up registers as the serializer dispatches the progression records: each
// position is built, and the type installed there maps back to that one position (a second
// registration of any of them would have stopped the program before the first test).
TEST_F(ServicesStartUp, TheRegisteredModelHoldsEveryProgressionRecordOnce)
{
    Start(Configuration());
    ASSERT_TRUE(CommonServiceFactory::ServiceExists<ClientProtobufSerializer>());
    // Rewards, the reward inbox and achievements.
    const std::int32_t positions[] = {20, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
        48, 49, 50, 51, 52, 53, 55, 110, 152, 158, 169, 174, 175, 194, 195, 196, 201, 202, 257, 258, 259, 260, 261, 262,
        388, 389, 390, 1267, 1268, 1269, 1270, 1271, 1276, 1324, 1344,
        // Prize boxes, buffs, the prize pass, experience and levels, progressions, the daily login bonus.
        54, 56, 421, 422, 423, 424, 425, 426, 427, 428, 429, 430, 431, 432, 433, 434, 435, 436, 437, 438, 439, 440, 441,
        442, 443, 444, 445, 446, 447, 448, 452, 453, 454, 455, 456, 457, 458, 459, 460, 482, 483, 484, 486, 492, 493,
        494, 495, 496, 497, 498, 499, 547, 548, 549, 550, 551, 552, 553, 554, 555, 568, 1043, 1044, 1045, 1046, 1298,
        1299, 1300, 1301, 1303, 1304, 1305, 1308, 1339, 1340,
        // Experience and level by user.
        315, 316,
        // Objectives, quests and the rewarded-ads bonus offers.
        403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417, 418, 461, 462, 1031, 1032, 1033,
        1293, 1294, 1338};
    for (const std::int32_t position : positions) {
        // ASSERT rather than EXPECT, because the entry is dereferenced just below; a position that
        // was not built ends the test here.
        ASSERT_TRUE(Serializers::IsBuilt(position)) << Serializers::TypeName(position);
        const auto* entry = wire::DispatchAt(position);
        EXPECT_EQ(wire::KeyOfType(*entry->Type), position) << Serializers::TypeName(position);
    }
    // The three experience actions are kinds of the client-action root, found under the root's key.
    for (const std::int32_t position : {2, 3, 4}) {
        ASSERT_TRUE(Serializers::IsBuilt(position)) << Serializers::TypeName(position);
        // For these kinds the type leads to the root's key and not to the position itself:
        // position 2 gives the key of ClientAction, not 2.
        EXPECT_EQ(wire::KeyOfType(*wire::DispatchAt(position)->Type), wire::KeyOf<ClientAction>)
            << Serializers::TypeName(position);
    }
    // The objective kinds, under the key of their root (461).
    for (const std::int32_t position : {12, 13, 14, 15}) {
        ASSERT_TRUE(Serializers::IsBuilt(position)) << Serializers::TypeName(position);
        // Position 12 gives 461, while 461 in the list above gives itself.
        EXPECT_EQ(wire::KeyOfType(*wire::DispatchAt(position)->Type), 461) << Serializers::TypeName(position);
    }
}

// The same check as for the progression records, here for what LinkEconomyRecords adds during
// start-up. The two lists may overlap: 152 and 1276 stand in both, and each must still lead back
// to its own position.
TEST_F(ServicesStartUp, TheRegisteredModelHoldsEveryEconomyRecordOnce)
{
    Start(Configuration());
    // Inventory, commodities and the ledger; stores, purchases, vanity items, the piggy bank and subscriptions.
    const std::int32_t positions[] = {107, 108, 109, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,
        124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145,
        146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 159, 160, 161, 162, 163, 164, 165, 167, 168, 170,
        171, 172, 173, 263, 264, 265, 266, 352, 353, 354, 355, 367, 368, 369, 370, 371, 372, 373, 374, 375, 376, 377,
        378, 379, 565, 566, 571, 572, 643, 644, 645, 799, 864, 914, 933, 934, 935, 938, 939, 941, 942, 943, 944, 993,
        994, 995, 996, 997, 998, 1001, 1002, 1003, 1004, 1005, 1026, 1027, 1028, 1029, 1030, 1053, 1054, 1055, 1275,
        1276, 1277, 1278, 1280, 1281, 1282, 1283, 1284, 1290, 1291, 1309, 1320, 1325, 1337};
    for (const std::int32_t position : positions) {
        // Ends the test before an entry that was not built can be dereferenced.
        ASSERT_TRUE(Serializers::IsBuilt(position)) << Serializers::TypeName(position);
        EXPECT_EQ(wire::KeyOfType(*wire::DispatchAt(position)->Type), position) << Serializers::TypeName(position);
    }
}

// Covers two of the refusals at the top of Initialize. Both leave by exception, so reaching FAIL()
// means that the call was accepted.
TEST_F(ServicesStartUp, RefusesAMissingModelAndASecondStart)
{
    auto config = Configuration();
    config.ProtobufSerializer = nullptr;
    try {
        // Called directly and not through Start, so that the locator receives nothing from the
        // fixture.
        OrvantaServices::Initialize(Device(), config);
        FAIL() << "started without a wire type model";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("ProtobufSerializer"), std::string::npos);
    }
    // The serializer is among the first things Initialize registers, so its absence shows that the
    // refusal came earlier.
    EXPECT_FALSE(CommonServiceFactory::ServiceExists<ISerializer>());

    Start(Configuration());
    // The second start is refused on IsInitialized. Without an initial user that flag is set some
    // frames later, so the test has to wait for it.
    ASSERT_TRUE(FramesUntil([] { return OrvantaServices::IsInitialized; }));
    try {
        OrvantaServices::Initialize(Device(), Configuration());
        FAIL() << "started twice";
    } catch (const std::logic_error& e) {
        // std::invalid_argument derives from std::logic_error and would be caught here too;
        // comparing the whole message tells the second start apart from a missing argument.
        EXPECT_STREQ(e.what(), "Initialize should only be called once");
    }
    // The refused call has already taken the flags and the runner from its configuration, but the
    // running library must stay initialised.
    EXPECT_TRUE(OrvantaServices::IsInitialized);
}

// Shut-down: the event first (while everything is still up), then, once the worker has run what was
// queued, the services in their order; a request still waiting is dropped, never sent and never
// completed, also not by the next start-up.
TEST_F(ServicesStartUp, ShutsDownInOrderAfterTheWorkerHasRunItsJobs)
{
    auto config = Configuration();
    config.InitialUser = User(42, testing::TestSecrets::SessionToken);
    Start(config);
    ASSERT_TRUE(OrvantaServices::IsInitialized);
    // Drops the entries of the start-up, so that the list compared below holds the shut-down
    // alone.
    Journal.clear();
    // No frame has run: the worker's component has not even started, and what it was handed still runs.
    CommodityServiceRegistry::Register(std::make_shared<JournalCommodityService>(Journal));
    // Runs in the completion of LocalStorage::ShutDown, first after IsInitialized is cleared. The
    // worker must be idle by then, while the locator is emptied some steps later.
    RealtimeChannelStartUp::ShutDown = [this] {
        Journal.push_back("realtime channel");
        EXPECT_FALSE(OrvantaServices::IsInitialized);
        EXPECT_FALSE(Host->GetGameObject().GetComponent<BackgroundWorkComponent>()->Work().HasWorkRemaining());
        EXPECT_TRUE(CommonServiceFactory::ServiceExists<InventoryService>()) << "slots are emptied later";
    };
    // ShutDown sets IsShuttingDown, raises this event and then turns to local storage, so handlers
    // see both flags true.
    auto shuttingDown = DomainEvents::RegisterDomainEventHandler<ShutDownEvent>([this](const auto&) {
        Journal.push_back("shut-down event");
        EXPECT_TRUE(OrvantaServices::IsShuttingDown);
        EXPECT_TRUE(OrvantaServices::IsInitialized);
    });
    int completions = 0;
    // Low priority leaves the request in the queue; the count checked next proves that there is
    // something for the shut-down to drop.
    NetworkService::QueueNetworkRequest(Probe("me/waiting", completions, NetworkRequestPriority::Low));
    ASSERT_EQ(NetworkService::DeferredRequestCount(), 1U);
    // A save queued just before the shut-down is written whole before the worker stops.
    DiskBasedCache::Set(CacheKey::UserKey, User(43, testing::TestSecrets::OtherSessionToken), false);

    // The callback comes after the locator, the registry and the queue have been emptied and the
    // runner has been cleared, so it can check the final state.
    OrvantaServices::ShutDown([this] {
        Journal.push_back("complete");
        EXPECT_EQ(OrvantaServices::CoroutineRunner, nullptr);
        EXPECT_FALSE(CommonServiceFactory::ServiceExists<InventoryService>());
        EXPECT_FALSE(CommonServiceFactory::ServiceExists<ISerializer>());
        EXPECT_EQ(CommodityServiceRegistry::Count(), 0U);
        EXPECT_EQ(NetworkService::DeferredRequestCount(), 0U);
    });

    // Compared without stepping a frame: the whole sequence, callback included, has run before
    // ShutDown returned.
    EXPECT_EQ(
        Journal, (std::vector<std::string> {"shut-down event", "realtime channel", "commodity services", "complete"}));
    EXPECT_FALSE(OrvantaServices::IsInitialized);
    // Stays set after the shut-down; the Start further down clears it.
    EXPECT_TRUE(OrvantaServices::IsShuttingDown);
    EXPECT_FALSE(OrvantaServices::IsPusherEnabled);
    StepFrames(3);
    EXPECT_EQ(Host->GetGameObject().GetComponent<BackgroundWorkComponent>(), nullptr) << "the stopped worker is gone";

    // No initial user this time, so the user has to come from the stored file. Id 43 instead of
    // the 42 of the first start shows that the save queued just before the shut-down was written.
    Start(Configuration());
    ASSERT_TRUE(FramesUntil([] { return OrvantaServices::IsInitialized; }));
    // Extra frames give a request left over from the first run the chance to go out, which it must
    // not.
    StepFrames(3);
    EXPECT_EQ(SentTo("me/waiting"), nullptr);
    EXPECT_EQ(completions, 0);
    ASSERT_NE(UserService::Instance().User(), nullptr);
    EXPECT_EQ(UserService::Instance().User()->Id, 43) << "the last save reached its file";
}

// A second start-up in the same process: the first run's user was stored and is read back, the services
// are made anew, the ready event comes again and requests travel as before.
TEST_F(ServicesStartUp, StartsAgainAfterAShutDown)
{
    // One user id for each ready event of the second run, so the comparison below checks both that
    // the event came once and that the stored user was known by then.
    std::vector<int> raised;
    auto config = Configuration();
    config.InitialUser = User(42, testing::TestSecrets::SessionToken);
    Start(config);
    auto& firstInventory = CommonServiceFactory::GetService<InventoryService>();
    OrvantaServices::ShutDown();
    ASSERT_FALSE(OrvantaServices::IsInitialized);
    StepFrames(2);

    // The bus was emptied, so the handler of the second run registers after the shut-down.
    int completions = 0;
    auto ready = DomainEvents::RegisterDomainEventHandler<OrvantaServicesInitializedEvent>([&](const auto&) {
        raised.push_back(UserService::Instance().User() ? UserService::Instance().User()->Id : 0);
        NetworkService::QueueNetworkRequest(Probe("me/inbox", completions));
    });
    // No initial user is given: the 42 expected below can come from the first run's file alone.
    Start(Configuration());
    EXPECT_TRUE(raised.empty()) << "the stored user is read on the worker first";
    // The probe is queued by the ready handler, so its completion means that the event was raised
    // and the request answered.
    ASSERT_TRUE(FramesUntil([&] { return completions == 1; }));
    EXPECT_EQ(raised, std::vector<int> {42});
    EXPECT_NE(&CommonServiceFactory::GetService<InventoryService>(), &firstInventory);
    const auto* sent = SentTo("me/inbox");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(Header(sent->Request, RequestPreparation::SessionTokenHeaderKey), testing::TestSecrets::SessionToken);
    EXPECT_NE(sent->Request.Url.find("c_platform=linux"), std::string::npos);
}

// Follows DrainAllPendingWorkCor step by step: worker, queue, two frames, callback.
TEST_F(ServicesStartUp, DrainWaitsForTheWorkerDropsTheQueueAndCompletesTwoFramesLater)
{
    Start(Configuration());
    ASSERT_TRUE(FramesUntil([] { return OrvantaServices::IsInitialized; }));
    // The worker must be idle here. Otherwise the routine would suspend on its wait, and the queue
    // would not yet be empty when it is checked.
    ASSERT_TRUE(FramesUntil([] { return !CommonServiceFactory::GetService<BackgroundWork>().HasWorkRemaining(); }));
    int completions = 0;
    NetworkService::QueueNetworkRequest(Probe("me/waiting", completions, NetworkRequestPriority::Low));
    int drained = 0;
    OrvantaServices::DrainAllPendingWork([&] { ++drained; });
    // The routine runs up to its first suspension inside StartCoroutine. With an idle worker that
    // lies behind NetworkService::Reset, so the queue is empty before any frame.
    EXPECT_EQ(NetworkService::DeferredRequestCount(), 0U) << "an idle worker costs no wait";
    // Resumes the first of the two frame waits; the second step below resumes the other and runs
    // the callback.
    StepFrames(1);
    EXPECT_EQ(drained, 0);
    StepFrames(1);
    EXPECT_EQ(drained, 1);
    // Two more frames to show that the dropped request is neither sent nor completed afterwards.
    StepFrames(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(SentTo("me/waiting"), nullptr);
}

} // namespace
} // namespace ruvo

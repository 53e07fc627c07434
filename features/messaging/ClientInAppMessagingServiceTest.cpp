// The in-app messaging service on the platform SDK's messaging stand-in, with the game server scripted: what it
// fetches when, how triggers wait for the list, what each kind of message raises, where images come from and that
// they are given back, and what another player's login forgets.

#include "features/messaging/ClientInAppMessagingService.h"

#include "features/onboarding/FakeOnboardingManager.h"

#include "core/social/FacebookGifting.h"
#include "features/messaging/InAppMessagingTestSupport.h"
#include "features/messaging/UserDataService.h"
#include "platform/engine/Asset.h"
#include "services/account/UserEvents.h"
#include "services/account/UserServiceTestSupport.h"
#include "services/analytics/AnalyticsService.h"
#include "services/messaging/InAppMessagesService.h"
#include "services/messaging/PellidorMessagingPlatform.h"
#include "ui/framework/bindings/AssetBundleTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace ruvo::ui {
namespace {

using namespace accounttest;

constexpr const char* Route = "inappmessaging/messages";

// Confirm messages at three placements, a standard one with an image address, one with an image in its bundle, one
// whose bundle lacks the image, one with neither, one with a bundle name that is a path.
constexpr const char* ServerMessages = R"([
  {"id": "sale", "placements": ["LOBBY"], "type": "TRIGGERED", "templateId": "confirm_interstitial",
   "templateProperties": {"message_text": "Sale!"}},
  {"id": "store", "placements": ["STORE"], "type": "TRIGGERED", "templateId": "confirm_interstitial"},
  {"id": "news", "placements": ["NEWS_FEED"], "type": "TRIGGERED", "templateId": "confirm_interstitial"},
  {"id": "picture", "placements": ["PICTURE"], "type": "TRIGGERED", "templateId": "standard_interstitial",
   "templateProperties": {"custom_image": "https://cdn.test/picture.png", "has_cta_button_2": "true"}},
  {"id": "bundled", "placements": ["BUNDLED"], "type": "TRIGGERED", "templateId": "standard_interstitial",
   "bundle": "summer", "templateProperties": {"custom_image": "https://cdn.test/summer.png"}},
  {"id": "fallback", "placements": ["FALLBACK"], "type": "TRIGGERED", "templateId": "test_trigger_template",
   "bundle": "winter", "templateProperties": {"custom_image": "https://cdn.test/winter.png"}},
  {"id": "blank", "placements": ["BLANK"], "type": "TRIGGERED", "templateId": "standard_interstitial"},
  {"id": "sneaky", "placements": ["SNEAKY"], "type": "TRIGGERED", "templateId": "standard_interstitial",
   "bundle": "../../secrets", "templateProperties": {"custom_image": "https://cdn.test/sneaky.png"}},
  {"id": "broken", "placements": ["BROKEN"], "type": "TRIGGERED", "templateId": "confirm_interstitial",
   "templateProperties": {"has_close_button": "maybe"}}
])";

std::shared_ptr<SkarnMessagesResponse> Messages(std::string data, std::string version)
{
    auto reply = std::make_shared<SkarnMessagesResponse>();
    reply->Data = std::move(data);
    reply->Version = std::move(version);
    return reply;
}

struct Awards final : IAwardsLevel {
    std::int32_t Level() const override { return 12; }
};

class ClientInAppMessagingServiceTest : public UserServiceExchangeFixture {
protected:
    void SetUp() override
    {
        UserServiceExchangeFixture::SetUp();
        analytics::AnalyticsService::ResetInstance();
        InAppMessagesService::RestoreInitialState();
        CommonServiceFactory::Register<InAppMessagesService>(std::make_shared<InAppMessagesService>());
        CommonServiceFactory::Register<ITextureManager>(Textures);
        CommonServiceFactory::Register<IAssetBundleManager>(Bundles);
        Bundles->Assets[{"summer", "custom_image"}]
            = std::make_shared<engine::TextAsset>("custom_image", std::vector<std::uint8_t> {0x89, 'P', 'N', 'G'});
        ClientInAppMessagingService::IsReadyToPlay = [this] { return Ready; };
        _onMessage = DomainEvents::RegisterDomainEventHandler<InAppMessageEvent>(
            [this](const InAppMessageEvent& message) { Raised.push_back(message); });
        _onTransition = DomainEvents::RegisterDomainEventHandler<InAppMessageTransitionEvent>(
            [this](const InAppMessageTransitionEvent& e) { Transitions.push_back(e.TransitionState); });
        Platform = &World().CreateGameObject("Pellidor").AddComponent<PellidorMessagingPlatform>();
        Service = &World().CreateGameObject("Singletons").AddComponent<ClientInAppMessagingService>();
        Frames(1);
    }
    void TearDown() override
    {
        DomainEvents::UnregisterDomainEventHandler<InAppMessageEvent>(*_onMessage);
        DomainEvents::UnregisterDomainEventHandler<InAppMessageTransitionEvent>(*_onTransition);
        ClientInAppMessagingService::IsReadyToPlay = nullptr;
        CommonServiceFactory::Unregister<IOnboardingManager>();
        CommonServiceFactory::Unregister<IAwardsLevel>();
        CommonServiceFactory::Unregister<UserDataService>();
        CommonServiceFactory::Unregister<IAssetBundleManager>();
        CommonServiceFactory::Unregister<ITextureManager>();
        CommonServiceFactory::Unregister<InAppMessagesService>();
        InAppMessagesService::RestoreInitialState();
        analytics::AnalyticsService::ResetInstance();
        UserServiceExchangeFixture::TearDown();
    }

    // Player 5 logged in and ready; the service initialised and the server's list in.
    void LoadedAs(std::int32_t user = 5)
    {
        StartWith(Account(user, Secrets::SessionToken));
        Service->Initialize(*Platform);
        Http->On(Route, Reply(Messages(ServerMessages, "1")));
        Ready = true;
        Exchange();
        ASSERT_TRUE(Service->AreMessagedLoaded());
    }
    std::size_t Fetches() const
    {
        std::size_t count = 0;
        for (const auto& sent : Http->Requests())
            count += sent.Request.Url.find(Route) != std::string::npos ? 1 : 0;
        return count;
    }
    std::vector<std::string> RaisedIds() const
    {
        std::vector<std::string> ids;
        for (const auto& message : Raised)
            ids.push_back(dynamic_cast<InAppMessagePopupDtoBase&>(*message.Data).Message);
        return ids;
    }
    InAppMessagePopupStandardDto& LastStandard()
    {
        return dynamic_cast<InAppMessagePopupStandardDto&>(*Raised.back().Data);
    }
    std::vector<std::string> Tracked(const std::string& parameter) const
    {
        std::vector<std::string> values;
        for (const auto& event : analytics::AnalyticsService::Instance().PendingEvents())
            if (event.Parameters && event.Parameters->count(parameter))
                values.push_back(event.Name + " " + event.Parameters->at(parameter).Get<std::string>());
        return values;
    }

    bool Ready = false;
    PellidorMessagingPlatform* Platform = nullptr;
    ClientInAppMessagingService* Service = nullptr;
    std::shared_ptr<testing::RecordingTextures> Textures = std::make_shared<testing::RecordingTextures>();
    std::shared_ptr<testing::FakeBundles> Bundles = std::make_shared<testing::FakeBundles>();
    std::vector<InAppMessageEvent> Raised;
    std::vector<InAppMessageTransitionEvent::State> Transitions;

private:
    std::shared_ptr<GenericHandler<InAppMessageEvent>> _onMessage;
    std::shared_ptr<GenericHandler<InAppMessageTransitionEvent>> _onTransition;
};

// Nothing is fetched until the player is ready to play; triggers made before the list arrived all reach the SDK,
// upper-cased, once it is in; the list's ids are prefetched and its artwork pre-cached (bundles, image addresses).
TEST_F(ClientInAppMessagingServiceTest, FetchesOnceTheLoggedInPlayerIsReadyAndEarlyTriggersWaitForTheList)
{
    StartWith(Account(5, Secrets::SessionToken));
    EXPECT_FALSE(Service->IsInitialized());
    Service->LoadInAppMessages();
    EXPECT_EQ(Logs->Count(LogLevel::Warn, ClientInAppMessagingService::NotInitializedWarning), 1U);
    Service->Initialize(*Platform);
    EXPECT_FALSE(Platform->IsPolling()) << "the game fetches at login instead";
    for (const char* placement : {"lobby", "Store", "news_feed"})
        Service->TriggerPlacement(placement);
    Http->On(Route, Reply(Messages(ServerMessages, "1")));
    Exchange();
    EXPECT_EQ(Fetches(), 0U);
    EXPECT_TRUE(Raised.empty());

    Ready = true;
    Exchange();
    EXPECT_EQ(Fetches(), 1U);
    EXPECT_EQ(Service->CurrentUserId(), 5);
    ASSERT_TRUE(Service->InAppMessages().has_value());
    EXPECT_EQ(Service->InAppMessages()->size(), 9U);
    EXPECT_EQ(Platform->PrefetchedMessageIds().count("picture"), 1U);
    EXPECT_EQ(Bundles->Preloaded, (std::vector<std::string> {"summer", "winter"}));
    EXPECT_EQ(Textures->Prefetched,
        (std::vector<std::string> {"https://cdn.test/picture.png", "https://cdn.test/sneaky.png"}));
    EXPECT_EQ(RaisedIds(), (std::vector<std::string> {"Sale!", "", ""}));
    for (const auto& message : Raised)
        EXPECT_EQ(message.Type, PopupType::InAppMessageConfirm);
}

// The SDK may hand the list over on another thread: it reaches the service's state only on the main thread.
TEST_F(ClientInAppMessagingServiceTest, AListFromAnotherThreadIsTakenOnTheMainThread)
{
    Service->Initialize(*Platform);
    Platform->OnInAppMessagesRawServerFetched([](std::function<void(const std::string&)> callback) {
        std::thread sdk([&callback] { callback(ServerMessages); });
        sdk.join();
    });
    Platform->FetchInAppMessages();
    EXPECT_FALSE(Service->AreMessagedLoaded());
    EXPECT_FALSE(Service->InAppMessages().has_value());
    EXPECT_TRUE(Platform->PrefetchedMessageIds().empty());
    Frames(1);
    EXPECT_TRUE(Service->AreMessagedLoaded());
    EXPECT_EQ(Platform->PrefetchedMessageIds().size(), 9U);
}

TEST_F(ClientInAppMessagingServiceTest, APlacementTriggeredDuringOnboardingNeverReachesTheSdk)
{
    auto onboarding = std::make_shared<testing::FakeOnboardingManager>();
    onboarding->AnyInProgress = true;
    CommonServiceFactory::Register<IOnboardingManager>(onboarding);
    StartWith(Account(5, Secrets::SessionToken));
    Service->Initialize(*Platform);
    Service->TriggerPlacement("lobby");
    EXPECT_EQ(
        Logs->Count(LogLevel::Info, "Skipping In-App Message placement [lobby] because onboarding is in progress"), 1U);
    onboarding->AnyInProgress = false;
    Http->On(Route, Reply(Messages(ServerMessages, "1")));
    Ready = true;
    Exchange();
    EXPECT_TRUE(Raised.empty());
    Service->TriggerPlacement("lobby");
    EXPECT_EQ(RaisedIds(), std::vector<std::string> {"Sale!"});
}

// A confirm message is raised in the frame of its trigger; a standard one once its image is there, and its show and
// dismiss report to the SDK; the image goes back when the template has hidden. A record that does not parse is
// dropped with a line.
TEST_F(ClientInAppMessagingServiceTest, ConfirmIsRaisedAtOnceAndStandardAfterItsImageWithShowAndDismissReported)
{
    LoadedAs();
    Service->TriggerPlacement("lobby");
    ASSERT_EQ(Raised.size(), 1U);
    Service->TriggerPlacement("broken");
    EXPECT_EQ(Raised.size(), 1U);
    EXPECT_EQ(Logs->Count(LogLevel::Warn,
                  "In-app message broken is not shown: the template property \"has_close_button\" does not parse"),
        1U);

    Service->TriggerPlacement("picture");
    Frames(3);
    ASSERT_EQ(Raised.size(), 1U) << "not before its image";
    EXPECT_EQ(Textures->Requested, std::vector<std::string> {"https://cdn.test/picture.png"});
    Textures->Deliver("https://cdn.test/picture.png");
    Frames(1);
    ASSERT_EQ(Raised.size(), 2U);
    EXPECT_EQ(Raised.back().Type, PopupType::InAppMessageStandard);
    auto& record = LastStandard();
    ASSERT_NE(record.CustomImage, nullptr);
    EXPECT_TRUE(record.HasCTAButton2);

    record.OnShow.Invoke(nullptr);
    record.OnDismissWithButtonId(ClientInAppMessagingService::ButtonClickConstants::CTA2);
    using State = InAppMessageTransitionEvent::State;
    EXPECT_EQ(Transitions, (std::vector<State> {State::OnWillShow, State::OnWillDismiss}));
    EXPECT_EQ(Tracked("screen_name"),
        (std::vector<std::string> {"sys.iam_impression InAppMessageStandard", "sys.iam_action InAppMessageStandard"}));
    EXPECT_EQ(Tracked("button_id"), std::vector<std::string> {"sys.iam_action CTA2"});
    EXPECT_EQ(Tracked("entity_category"),
        (std::vector<std::string> {"sys.iam_impression TRIGGERED", "sys.iam_action TRIGGERED"}));
    EXPECT_EQ(Textures->Released, 0);
    record.OnSegueOutComplete();
    EXPECT_EQ(Textures->Released, 1);
}

// The bundle's image first (decoded from its data, given back to both managers); a bundle without it falls back to
// the address; a bundle name that is a path is not used; a message with neither image never shows, reporting
// nothing; an image that cannot be downloaded still shows the message, without image.
TEST_F(ClientInAppMessagingServiceTest, ImagesComeFromTheBundleElseTheAddressAndWithNeitherNothingShows)
{
    LoadedAs();
    Service->TriggerPlacement("bundled");
    ASSERT_EQ(Raised.size(), 1U);
    EXPECT_EQ(Textures->Decoded, std::vector<std::string> {"summer/custom_image"});
    EXPECT_TRUE(Textures->Requested.empty());
    const auto* art = Bundles->Assets.at({"summer", "custom_image"}).get();
    EXPECT_EQ(Bundles->Held[art], 1);
    LastStandard().OnSegueOutComplete();
    EXPECT_EQ(Bundles->Held[art], 0);
    EXPECT_EQ(Textures->Released, 1);

    Service->TriggerPlacement("fallback");
    Service->TriggerPlacement("sneaky");
    EXPECT_EQ(Bundles->Loaded, (std::vector<std::string> {"summer/custom_image", "winter/custom_image"}));
    EXPECT_EQ(
        Textures->Requested, (std::vector<std::string> {"https://cdn.test/winter.png", "https://cdn.test/sneaky.png"}));
    // Once when its artwork was pre-cached, once now.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "names a bundle that is not a plain name"), 2U);
    Textures->Deliver("https://cdn.test/winter.png");
    Textures->Deliver("https://cdn.test/sneaky.png", true);
    Frames(1);
    ASSERT_EQ(Raised.size(), 3U);
    EXPECT_EQ(LastStandard().CustomImage, nullptr) << "the failed download";

    Service->TriggerPlacement("blank");
    Frames(5);
    EXPECT_EQ(Raised.size(), 3U);
    EXPECT_TRUE(Tracked("message_id").empty());
}

// The same player's login again changes nothing; another player's forgets the list, the loaded flag and the stored
// attributes, and fetches again once that player is ready.
TEST_F(ClientInAppMessagingServiceTest, AnotherPlayersLoginForgetsTheFirstPlayersMessagesAndAttributes)
{
    LoadedAs(5);
    UserDataService::Instance().SetUserData("purchase_amount", engine::Value(std::int32_t {3}));
    DomainEvents::Raise(UserLoggedInEvent {Users().User(), false, nullptr});
    Exchange();
    EXPECT_EQ(Fetches(), 1U);
    EXPECT_TRUE(Service->AreMessagedLoaded());

    Ready = false;
    auto other = Account(6, Secrets::SessionToken);
    Users().SetUser(other);
    DomainEvents::Raise(UserLoggedInEvent {other, false, nullptr});
    EXPECT_FALSE(Service->AreMessagedLoaded());
    EXPECT_FALSE(Service->InAppMessages().has_value());
    EXPECT_TRUE(UserDataService::Instance().GetUserData("purchase_amount").IsNone());
    Service->TriggerPlacement("lobby");
    Frames(3);
    EXPECT_TRUE(Raised.empty()) << "the new player's messages are not in yet";

    Http->Set(Route, Reply(Messages(ServerMessages, "2")));
    Ready = true;
    Exchange();
    EXPECT_EQ(Fetches(), 2U);
    EXPECT_EQ(Service->CurrentUserId(), 6);
    EXPECT_EQ(RaisedIds(), std::vector<std::string> {"Sale!"});
}

TEST_F(ClientInAppMessagingServiceTest, PlayerLevelComesFromTheAwardsWhateverIsStored)
{
    UserDataProvider provider;
    EXPECT_TRUE(provider.Get(UserDataKeys::PlayerLevel).IsNone()) << "no attribute service yet";
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Could not find User Attribute"), 0U);
    CommonServiceFactory::Register<IAwardsLevel>(std::make_shared<Awards>());
    auto& attributes = UserDataService::Instance();
    attributes.SetUserData(UserDataKeys::PlayerLevel, engine::Value(std::int32_t {3}));
    attributes.SetUserData("store_item", engine::Value(std::string("gold")));
    attributes.SetUserData("store_item", engine::Value(std::string("dice")));
    EXPECT_EQ(provider.Get(UserDataKeys::PlayerLevel), engine::Value(std::int32_t {12}));
    EXPECT_EQ(provider.Get("store_item"), engine::Value(std::string("dice")));
    EXPECT_TRUE(provider.Get("missing").IsNone());
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Could not find User Attribute for [missing]"), 1U);
}

} // namespace
} // namespace ruvo::ui

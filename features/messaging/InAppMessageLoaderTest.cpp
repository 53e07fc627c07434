#include "features/messaging/InAppMessageLoader.h"

#include "core/common/CommonServiceFactory.h"
#include "features/messaging/ClientInAppMessagingService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/messaging/PellidorMessagingPlatform.h"
#include "testing/EngineFixture.h"
#include "ui/popups/PopupManager.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

struct RecordingPresenter final : IInAppMessagePresenter {
    std::vector<InAppMessageEvent> Shown;
    void Present(const InAppMessageEvent& message) override { Shown.push_back(message); }
};

class InAppMessageLoaderTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        analytics::AnalyticsService::ResetInstance();
        CommonServiceFactory::Register<IInAppMessagePresenter>(Presenter);
        Popups = &World().CreateGameObject("Singletons").AddComponent<PopupManager>();
        StepFrames(1);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<IInAppMessagePresenter>();
        analytics::AnalyticsService::ResetInstance();
    }
    std::vector<std::string> ShownTitles() const
    {
        std::vector<std::string> titles;
        for (const auto& message : Presenter->Shown)
            titles.push_back(message.Data ? message.Data->Title : "");
        return titles;
    }

    std::shared_ptr<RecordingPresenter> Presenter = std::make_shared<RecordingPresenter>();
    InAppMessageLoader Loader;
    PopupManager* Popups = nullptr;
};

constexpr const char* ServerMessages = R"([
  {"id": "welcome", "placements": ["lobby"], "type": "TRIGGERED", "templateId": "standard_interstitial",
   "templateProperties": {"title": "Welcome back", "message": "Your dice missed you"}, "priority": 2},
  {"id": "sale", "placements": ["lobby", "store"], "type": "TRIGGERED", "templateId": "confirm_interstitial",
   "templateProperties": {"title": "Sale"}, "priority": 1},
  {"id": "odd", "placements": ["odd"], "type": "TRIGGERED", "templateId": "carousel"}
])";

TEST_F(InAppMessageLoaderTest, MessagesAreParsedTriggeredAndShownOutsideThePopupQueue)
{
    auto& platform = World().CreateGameObject("Pellidor").AddComponent<PellidorMessagingPlatform>();
    ClientInAppMessagingService service;
    service.Initialize(platform);
    platform.OnInAppMessagesRawServerFetched(
        [](std::function<void(const std::string&)> callback) { callback(ServerMessages); });
    platform.FetchInAppMessages();
    std::vector<InAppMessageTransitionEvent::State> transitions;
    auto onTransition = DomainEvents::RegisterDomainEventHandler<InAppMessageTransitionEvent>(
        [&](const InAppMessageTransitionEvent& e) { transitions.push_back(e.TransitionState); });

    service.TriggerPlacement("store");
    ASSERT_EQ(Presenter->Shown.size(), 1U);
    EXPECT_EQ(Presenter->Shown[0].Type, PopupType::InAppMessageConfirm);
    EXPECT_EQ(ShownTitles(), std::vector<std::string> {"Sale"});
    // Not a popup request: the popup manager neither shows nor queues it.
    EXPECT_FALSE(Popups->HasPopup());
    EXPECT_FALSE(Popups->AnyPopupsQueued());

    auto* shown = dynamic_cast<InAppMessagePopupDto*>(Presenter->Shown[0].Data.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Source.Id, "sale");
    EXPECT_EQ(shown->Placement, "store");
    shown->OnButtonPressed("cta_buy");
    service.TriggerPlacement("lobby"); // "sale" again: the lower priority number comes first
    ASSERT_EQ(Presenter->Shown.size(), 2U);
    EXPECT_EQ(Presenter->Shown[1].Type, PopupType::InAppMessageConfirm);

    using State = InAppMessageTransitionEvent::State;
    EXPECT_EQ(transitions, (std::vector<State> {State::OnWillShow, State::OnWillDismiss, State::OnWillShow}));
    const auto events = analytics::AnalyticsService::Instance().PendingEvents();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].Name, "sys.iam_impression");
    EXPECT_EQ(*events[0].Parameters,
        (analytics::AnalyticsParameters {{"message_id", std::string("sale")}, {"placement", std::string("store")},
            {"screen_id", std::string("0")}, {"screen_name", std::string("InAppMessageConfirm")},
            {"entity_category", std::string("TRIGGERED")}}));
    EXPECT_EQ(events[1].Name, "sys.iam_action");
    EXPECT_EQ(events[1].Parameters->at("button_id"), engine::Value(std::string("cta_buy")));
    DomainEvents::UnregisterDomainEventHandler<InAppMessageTransitionEvent>(*onTransition);
}

TEST_F(InAppMessageLoaderTest, TheStandardTemplateCarriesTheMessagesTexts)
{
    auto& platform = World().CreateGameObject("Pellidor").AddComponent<PellidorMessagingPlatform>();
    ClientInAppMessagingService service;
    service.TriggerPlacement("lobby"); // before Initialize: only a warning
    service.Initialize(platform);
    platform.OnInAppMessagesRawServerFetched([](std::function<void(const std::string&)> callback) {
        callback(R"([{"id": "welcome", "placements": ["lobby"], "type": 1, "templateId": "standard_interstitial",
            "templateProperties": {"title": "Welcome back", "message": "Your dice missed you"}},
            {"id": "odd", "placements": ["odd"], "type": 1, "templateId": "carousel"}])");
    });
    platform.FetchInAppMessages();
    service.TriggerPlacement("odd");
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Warning, "In-app message odd has a template that is not supported"),
        1U);
    service.TriggerPlacement("lobby");
    ASSERT_EQ(Presenter->Shown.size(), 1U);
    EXPECT_EQ(Presenter->Shown[0].Type, PopupType::InAppMessageStandard);
    EXPECT_EQ(Presenter->Shown[0].Data->Title, "Welcome back");
    EXPECT_EQ(Presenter->Shown[0].Data->Message, "Your dice missed you");
}

TEST_F(InAppMessageLoaderTest, OtherTypesAndMissingTemplateScreensAreLoggedAndDropped)
{
    Loader.Show(InAppMessageEvent {PopupType::Alert, nullptr});
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "In-app message type Alert is not supported"), 1U);
    CommonServiceFactory::Unregister<IInAppMessagePresenter>();
    Loader.Show(InAppMessageEvent {PopupType::InAppMessageStandard, nullptr});
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "No template screens to show an in-app message of type InAppMessageStandard"),
        1U);
    EXPECT_TRUE(Presenter->Shown.empty());
}

} // namespace
} // namespace ruvo::ui

#include "ui/popups/PopupManager.h"

#include "core/common/CommonServiceFactory.h"
#include "services/analytics/AnalyticsService.h"
#include "services/messaging/PellidorMessagingPlatform.h"
#include "testing/EngineFixture.h"
#include "ui/messaging/ClientInAppMessagingService.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

struct RecordingPresenter final : IPopupPresenter {
    std::vector<PopupEvent> Shown;
    void Present(const PopupEvent& request) override { Shown.push_back(request); }
};

class PopupManagerTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        analytics::AnalyticsService::ResetInstance();
        CommonServiceFactory::Register<IPopupPresenter>(Presenter);
        Manager = &World().CreateGameObject("Singletons").AddComponent<PopupManager>();
        StepFrames(1);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<IPopupPresenter>();
        analytics::AnalyticsService::ResetInstance();
    }
    static std::shared_ptr<PopupDtoBase> Titled(std::string title, bool simultaneous = false)
    {
        auto dto = std::make_shared<StandardAlertDto>();
        dto->Title = std::move(title);
        dto->ShowSimultaneously = simultaneous;
        return dto;
    }
    std::vector<std::string> ShownTitles() const
    {
        std::vector<std::string> titles;
        for (const auto& request : Presenter->Shown)
            titles.push_back(request.Data ? request.Data->Title : "");
        return titles;
    }

    std::shared_ptr<RecordingPresenter> Presenter = std::make_shared<RecordingPresenter>();
    PopupManager* Manager = nullptr;
};

TEST_F(PopupManagerTest, ShowsOnePopupAtATimeInArrivalOrder)
{
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<PopupManager>(), Manager);
    DomainEvents::Raise(PopupEvent {PopupType::Alert, Titled("first")});
    AlertEvent confirm;
    confirm.Title = "second";
    confirm.IsConfirm = true;
    DomainEvents::Raise(confirm);
    DomainEvents::Raise(PopupEvent {PopupType::Alert, Titled("beside", true)});
    EXPECT_EQ(ShownTitles(), (std::vector<std::string> {"first", "beside"}));
    EXPECT_TRUE(Manager->AnyPopupsQueued());

    Manager->OnPopupDismiss();
    EXPECT_EQ(ShownTitles().back(), "second");
    EXPECT_EQ(Presenter->Shown.back().Type, PopupType::Confirmation);
    EXPECT_FALSE(Manager->AnyPopupsQueued());
    Manager->OnPopupDismiss();
    EXPECT_FALSE(Manager->HasPopup());
}

TEST_F(PopupManagerTest, WithoutPopupScreensARequestIsDroppedAndNothingWaits)
{
    CommonServiceFactory::Unregister<IPopupPresenter>();
    AlertEvent alert;
    alert.Title = "lost";
    DomainEvents::Raise(alert);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "No popup screens to show a popup of type Alert"), 1U);
    EXPECT_FALSE(Manager->HasPopup());
    EXPECT_FALSE(Manager->AnyPopupsQueued());
}

constexpr const char* ServerMessages = R"([
  {"id": "welcome", "placements": ["lobby"], "type": "TRIGGERED", "templateId": "standard_interstitial",
   "templateProperties": {"title": "Welcome back", "message": "Your dice missed you"}, "priority": 2},
  {"id": "sale", "placements": ["lobby", "store"], "type": "TRIGGERED", "templateId": "confirm_interstitial",
   "templateProperties": {"title": "Sale"}, "priority": 1},
  {"id": "odd", "placements": ["odd"], "type": "TRIGGERED", "templateId": "carousel"}
])";

TEST_F(PopupManagerTest, InAppMessagesAreParsedAndShownThroughThePopupManager)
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
    service.TriggerPlacement("lobby"); // "sale" again: lower priority number first; it waits behind the first
    ASSERT_EQ(Presenter->Shown.size(), 1U);
    EXPECT_EQ(Presenter->Shown[0].Type, PopupType::InAppMessageConfirm);
    EXPECT_EQ(ShownTitles(), std::vector<std::string> {"Sale"});
    EXPECT_TRUE(Manager->AnyPopupsQueued());

    auto* shown = dynamic_cast<InAppMessagePopupDto*>(Presenter->Shown[0].Data.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Source.Id, "sale");
    EXPECT_EQ(shown->Placement, "store");
    shown->OnButtonPressed("cta_buy");
    Manager->OnPopupDismiss();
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

TEST_F(PopupManagerTest, TheStandardTemplateCarriesTheMessagesTexts)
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

} // namespace
} // namespace ruvo::ui

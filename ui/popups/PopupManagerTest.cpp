#include "ui/popups/PopupManager.h"

#include "core/common/CommonServiceFactory.h"
#include "testing/EngineFixture.h"
#include "ui/navigation/NavigationEvents.h"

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
        CommonServiceFactory::Register<IPopupPresenter>(Presenter);
        Manager = &World().CreateGameObject("Singletons").AddComponent<PopupManager>();
        StepFrames(1);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<IPopupPresenter>();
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

TEST_F(PopupManagerTest, AnErrorPopupCuesTheErrorSoundInsteadOfThePopupSound)
{
    std::vector<std::string> cues;
    auto onPopup = DomainEvents::RegisterDomainEventHandler<PopupAudioEvent>(
        std::function<void(const PopupAudioEvent&)>([&](const PopupAudioEvent& e) {
            EXPECT_EQ(&e, &PopupAudioEvent::Instance());
            cues.push_back("popup");
        }));
    auto onError = DomainEvents::RegisterDomainEventHandler<ErrorAudioEvent>(
        std::function<void(const ErrorAudioEvent&)>([&](const ErrorAudioEvent&) { cues.push_back("error"); }));
    AlertEvent error;
    error.IsError = true;
    DomainEvents::Raise(error);
    Manager->OnPopupDismiss();
    DomainEvents::Raise(PopupEvent {PopupType::Alert, Titled("plain")});
    EXPECT_EQ(cues, (std::vector<std::string> {"error", "popup"}));
    DomainEvents::UnregisterDomainEventHandler<PopupAudioEvent>(*onPopup);
    DomainEvents::UnregisterDomainEventHandler<ErrorAudioEvent>(*onError);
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

} // namespace
} // namespace ruvo::ui

/*
 * Fixture and fakes that let notification tests drive deep-link and push code without real
 * screens. SetUp registers the fakes in CommonServiceFactory, and tests steer and inspect those
 * same objects through the fixture's members. Events raised on DomainEvents collect in Requests,
 * Answers and Pushes in order of arrival. The service registry, event bus, log factory and
 * readiness hook outlive a single test, so TearDown has to undo what SetUp installs or one test
 * would affect the next.
 */
#pragma once

// Test support for the notification tests: a world on the fake clock with the platform bridge on its
// headless native side, engine logging captured, the deep-link manager's screens, spinner, browser and
// logged-in user as recording fakes, and every event of interest recorded from the bus.

#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/EngineLogger.h"
#include "core/common/LogManager.h"
#include "platform/sdk/NativePlatformSdk.h"
#include "platform/sdk/UrlOpener.h"
#include "services/analytics/AnalyticsService.h"
#include "services/core/DomainEvents.h"
#include "services/network/LoggedInUser.h"
#include "services/notifications/DeepLinkCollaborators.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/notifications/DeepLinkManager.h"
#include "services/notifications/PushMessage.h"
#include "services/sdk/PellidorPlatform.h"
#include "testing/EngineFixture.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::notificationstest {

// One object plays both the deep-link screens and the busy spinner, so a test checks both through
// a single set of counters.
class FakeScreens final : public IDeepLinkScreens, public IBusySpinner {
public:
    bool LobbyReady = true;
    int AchievementsOpened = 0;
    int NewGameOverlaysShown = 0;
    int SpinnersShown = 0;
    int SpinnersHidden = 0;
    bool SpinnerShowing = false;
    // The questions asked, with the decisions still to give.
    std::vector<std::function<void(bool)>> Questions;

    bool IsInitialContentReadyToShow() const override { return LobbyReady; }
    void PopToMainLobbyThenAchievements() override { ++AchievementsOpened; }
    void ShowNewGameOverlay(std::function<void()> beforePush) override
    {
        ++NewGameOverlaysShown;
        // Runs synchronously, so its effects are visible as soon as the call returns. An empty
        // std::function here would throw.
        beforePush();
    }
    void ConfirmDeepLink(const PromptText&, const PromptText&, std::function<void(bool)> decide) override
    {
        // Nothing is decided here: the callback is parked, and a test plays the player by calling,
        // for example, Questions[0](true).
        Questions.push_back(std::move(decide));
    }
    void ShowBusy(const PromptText& text) override
    {
        // Another prompt key fails the running test but does not stop it. SpinnerShowing is a
        // flag, not a depth: two ShowBusy calls and one HideBusy leave it false, with the counters
        // at 2 and 1.
        EXPECT_EQ(text.Key, "PleaseWait");
        ++SpinnersShown;
        SpinnerShowing = true;
    }
    void HideBusy() override
    {
        ++SpinnersHidden;
        SpinnerShowing = false;
    }
};

class FakeUser final : public ILoggedInUser {
public:
    // Empty until a test assigns an id, which LoggedInUserId then reports.
    std::optional<std::int32_t> Id;
    std::optional<std::int32_t> LoggedInUserId() const override { return Id; }
};

// Base is EngineFixture or a fixture derived from it (the storage fixture).
template<class Base = ruvo::testing::EngineFixture> class NotificationsFixtureOn : public Base {
protected:
    using Base::Console;
    using Base::StepFrames;
    using Base::World;

    void SetUp() override
    {
        Base::SetUp();
        // Read before it is replaced, so that TearDown can put the previous factory back.
        _savedLoggerFactory = LogManager::Instance().GetFactory();
        LogManager::Instance().SetFactory(std::make_shared<EngineLoggerFactory>());
        DeploymentSettings::InstallPlatformSdkConfig(std::string(R"({"appKey": ")")
            + ruvo::testing::TestSecrets::AnalyticsAppKey + R"(", "production": false})");
        analytics::AnalyticsService::ResetInstance();
        CommonServiceFactory::Register<sdk::INativePlatformSdk>(Native);
        CommonServiceFactory::Register<IDeepLinkScreens>(Screens);
        CommonServiceFactory::Register<IBusySpinner>(Screens);
        CommonServiceFactory::Register<sdk::IUrlOpener>(Browser);
        CommonServiceFactory::Register<ILoggedInUser>(User);
        // Evaluated anew on each call, so a test can flip ReadyToPlay or LobbyReady midway and the
        // next check sees it; both must be true. The lambda holds this, which is why TearDown
        // clears the hook.
        DeepLinkManager::IsReadyForLinks = [this] { return ReadyToPlay && Screens->LobbyReady; };
        _handlers.push_back(DomainEvents::RegisterDomainEventHandler<DeepLinkRequestedEvent>(
            [this](const DeepLinkRequestedEvent& request) { Requests.push_back(request); }));
        _handlers.push_back(DomainEvents::RegisterDomainEventHandler<DeepLinkAnsweredEvent>(
            [this](const DeepLinkAnsweredEvent& answer) { Answers.push_back(answer); }));
        _handlers.push_back(DomainEvents::RegisterDomainEventHandler<PushMessageReceivedEvent>(
            [this](const PushMessageReceivedEvent& push) { Pushes.push_back(push); }));
    }
    void TearDown() override
    {
        LogManager::Instance().SetFactory(_savedLoggerFactory);
        // Runs while the services, handlers and readiness hook are still in place, so that objects
        // destroyed by the base fixture can still reach them; they are taken away only afterwards.
        Base::TearDown();
        // The handlers registered in SetUp capture this and must not outlive the fixture.
        DomainEvents::RemoveAllHandlers();
        DeepLinkManager::IsReadyForLinks = nullptr;
        CommonServiceFactory::Unregister<sdk::INativePlatformSdk>();
        // SetUp does not register this interface; it is cleared in case the code under test did.
        CommonServiceFactory::Unregister<sdk::IPlatformSdk>();
        CommonServiceFactory::Unregister<IDeepLinkScreens>();
        CommonServiceFactory::Unregister<IBusySpinner>();
        CommonServiceFactory::Unregister<sdk::IUrlOpener>();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        analytics::AnalyticsService::ResetInstance();
        DeploymentSettings::InstallPlatformSdkConfig(std::nullopt);
    }

    // A component on the singletons object, started.
    template<class T> T& StartSingleton()
    {
        auto& component = World().CreateGameObject(std::string("Singletons")).template AddComponent<T>();
        // Stepping a frame gives the engine the chance to start the component before the test uses
        // it.
        StepFrames(1);
        return component;
    }

    std::vector<std::string> RequestedUris() const
    {
        std::vector<std::string> uris;
        for (const auto& request : Requests)
            uris.push_back(request.Uri);
        return uris;
    }

    std::size_t Warnings(std::string_view containing)
    {
        return Console().Count(engine::ConsoleSeverity::Warning, containing);
    }

    bool ReadyToPlay = true;
    // The fakes exist from construction, before SetUp, so a derived fixture can configure them
    // ahead of their registration.
    std::shared_ptr<sdk::HeadlessNativePlatformSdk> Native = std::make_shared<sdk::HeadlessNativePlatformSdk>();
    std::shared_ptr<FakeScreens> Screens = std::make_shared<FakeScreens>();
    std::shared_ptr<sdk::HeadlessUrlOpener> Browser = std::make_shared<sdk::HeadlessUrlOpener>();
    std::shared_ptr<FakeUser> User = std::make_shared<FakeUser>();
    std::vector<DeepLinkRequestedEvent> Requests;
    std::vector<DeepLinkAnsweredEvent> Answers;
    std::vector<PushMessageReceivedEvent> Pushes;

private:
    std::shared_ptr<ILoggerFactory> _savedLoggerFactory;
    std::vector<std::shared_ptr<void>> _handlers;
};
using NotificationsFixture = NotificationsFixtureOn<>;

} // namespace ruvo::notificationstest

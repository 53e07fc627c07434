/*
 * Prepares a world in which the login screen can run from loading to a finished login without a
 * server. Set-up registers types first, then scripted answers, then the objects and services the
 * screen looks up, and finally listeners that turn events into strings and lists for assertions. A
 * test changes the scripted answers if it needs to, calls Load or LoadAndPresent, steps frames,
 * and reads the recorders or the top of the stack. Much of this state is static, so tear-down has
 * to undo it for the next test.
 */
#pragma once

// The login screens' test fixture: the user service over the scripted HTTP exchange, a navigation stack with a main
// menu, the tutorial and social-network managers the host registers, the "LoginVeoV2" scene loaded additively under
// the canvas it docks to, and recorders of what the screen announces (login-flow and user-name events, alerts, busy
// indications). Included by *Test.cpp only.

#include "core/common/CommonServiceFactory.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/users/AutoLoginMatchedUserDto.h"
#include "core/common/messages/users/AutoLoginResponse.h"
#include "core/common/messages/users/UserInfo.h"
#include "features/friends/FacebookManager.h"
#include "features/login/LoginScenes.h"
#include "features/login/LoginViewModelVeo.h"
#include "features/scenes/SceneParts.h"
#include "features/tutorial/ITutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserServiceTestSupport.h"
#include "services/analytics/FtueV2Event.h"
#include "services/analytics/LoginFlowEvent.h"
#include "services/analytics/UsernameSelectionAnalyticsEvent.h"
#include "services/network/ServerDateTime.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/shell/SceneDocking.h"
#include "ui/shell/ShellTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui::logintest {

using accounttest::Refused;
using accounttest::Reply;
using testing::ScriptedHttp;

// A matched account: id, name, and how many days ago it was last played (and an hour more), by the server clock.
inline std::shared_ptr<AutoLoginMatchedUserDto> Match(std::int32_t id, std::string name, int daysAgo)
{
    // The id and name are written to both the login info and the user info, so either source shows
    // the same player. FirstLoginForGame is false because a matched account has played before.
    auto match = std::make_shared<AutoLoginMatchedUserDto>();
    match->UserId = id;
    match->UserLoginInfo = accounttest::Account(id, testing::TestSecrets::SessionToken);
    match->UserLoginInfo->Name = name;
    match->UserLoginInfo->DisplayName = name;
    match->UserLoginInfo->FirstLoginForGame = false;
    match->UserInfo = std::make_shared<UserInfo>();
    match->UserInfo->UserId = id;
    match->UserInfo->Name = name;
    // The extra hour keeps the date clearly in the past: 0 days gives one hour ago and 3 days
    // gives 73 hours ago, so small clock differences do not move it into the future.
    match->LastActivityDate
        = ServerClock::ApproximateServerTime().UtcNow() - TimeSpan::FromDays(daysAgo) - TimeSpan::FromHours(1);
    return match;
}

// An empty list is a successful answer without matches, which is different from a refused request.
inline ScriptedHttp::Answer Matches(std::vector<std::shared_ptr<AutoLoginMatchedUserDto>> accounts)
{
    auto response = std::make_shared<AutoLoginResponse>();
    response->MatchingUsers = std::move(accounts);
    return Reply(response);
}

// The scripted first game as the login screens meet it while its script is not there: the phase in the
// preferences, and a tutorial that goes straight on to the user name.
class ScriptlessTutorial final : public ITutorialManager {
public:
    // Keeps a reference, so the preferences must outlive the tutorial; tear-down unregisters it
    // before the base fixture is taken down.
    explicit ScriptlessTutorial(engine::Preferences& preferences)
        : _preferences(preferences)
    { }
    TutorialPhase CurrentTutorialPhase() const override
    {
        // A missing key reads as Finished, so a test that stores no phase gets a player who is
        // past the tutorial.
        return static_cast<TutorialPhase>(
            _preferences.GetInt("Tutorial_CurrentPhase", static_cast<int>(TutorialPhase::Finished)));
    }
    void SetCurrentTutorialPhase(TutorialPhase phase) override
    {
        _preferences.SetInt("Tutorial_CurrentPhase", static_cast<int>(phase));
    }
    bool HasFinishedTutorial() const override { return CurrentTutorialPhase() == TutorialPhase::Finished; }
    void ShowTutorial(TutorialVersion, bool, std::function<void()> onLoaded, bool) override
    {
        // The phase is stored before the callback runs, so whoever is told that the tutorial has
        // loaded already reads EnterUserName. The user-name screen follows last.
        SetCurrentTutorialPhase(TutorialPhase::EnterUserName);
        if (onLoaded)
            onLoaded();
        LoginViewModelVeo::ShowForUsername();
    }
    std::shared_ptr<CatBotGameState> CachedCatBotGameState() const override { return nullptr; }

private:
    engine::Preferences& _preferences;
};

// Derives from the user-service fixture, so the screens talk to the real service while only the
// HTTP exchange is scripted.
class LoginFixture : public accounttest::UserServiceExchangeFixture {
protected:
    void SetUp() override
    {
        UserServiceExchangeFixture::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        shell::ShellTypes::Register(registry);
        scenes::LoginScenes::RegisterTypes(registry);

        // Default answers for the calls made by every test. The empty match list lets the look-up
        // that starts on loading finish without a prompt; a test wanting accounts replaces it
        // before calling Load.
        Http->Set("device/open", Reply(std::make_shared<OpenResponse>()));
        Http->Set("me/sessions/autologin", Matches({}));

        World().CreateGameObject("Authentication").AddComponent<AuthenticationManager>();
        auto& shell = World().CreateGameObject("Navigation");
        Stack = &shell.AddComponent<RootViewStack>();
        auto& views = shell.AddComponent<TestViews>();
        MainMenu = &World().CreateGameObject("MainMenu").AddComponent<ViewModel>();
        // Dismiss returns to this main menu after a login. Without it the screen would stay on the
        // stack.
        views.TestMainMenu = engine::Handle<engine::Component>(MainMenu);

        {
            // The settings below are made before the components wake, as a scene's are.
            engine::ActivationBatch batch(World());
            World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
                = scenes::Palette::Night;
            auto& canvas = scenes::AddScreenCanvas(World(), "Main Canvas", 0);
            // The tag is the one the login scenes dock to, so the loaded screen finds its place
            // under this canvas.
            scenes::AddRect(World(), canvas.GetGameObject(), "Splash", scenes::Stretch())
                .AddComponent<shell::LoadDestination>()
                ._placementTag
                = "Splash";
        }
        // The application host runs the screen's start and prompt routines, so it is created
        // before any scene can load.
        TandriApplication::Instance();
        scenes::LoginScenes::Register(World());

        CommonServiceFactory::Register<ITutorialManager>(std::make_shared<ScriptlessTutorial>(Preferences()));
        CommonServiceFactory::Register<ISocialNetworkManager>(std::make_shared<FacebookManager>());
        // Records each change in order, which lets a test see both that the section was entered
        // and that it was left.
        LoginViewModel::SetCriticalSection = [this](bool on) { CriticalSection.push_back(on); };

        // One line per event, in the form type/action/code/initial or later. A code of 0 stands
        // for success.
        Record<analytics::LoginFlowEvent>([this](const analytics::LoginFlowEvent& e) {
            Flow.push_back(e.LoginType + "/" + e.Action + "/" + std::to_string(e.ErrorCode) + "/"
                + (e.InitialLogin ? "initial" : "later"));
        });
        Record<analytics::UsernameSelectionAnalyticsEvent>([this](const analytics::UsernameSelectionAnalyticsEvent& e) {
            Names.push_back(e.Action + "/" + e.Username + "/" + std::to_string(e.ErrorCode) + "/"
                + (e.IsDefaultUsername ? "default" : "chosen"));
        });
        Record<AlertEvent>([this](const AlertEvent& alert) { Alerts.push_back(alert); });
        // Keeps the latest state of each operation, keyed by its address. The address serves only
        // as an identity here and is not followed.
        Record<IndeterminateOperationChangedEvent>([this](const IndeterminateOperationChangedEvent& e) {
            Busy[e.Operation.get()] = e.Operation->CurrentStatus == IndeterminateOperation::Status::Underway;
        });
        StepFrames(2); // the stack takes its main menu
    }

    void TearDown() override
    {
        // The hook captures this fixture and must not survive it. IsTutorial is static as well and
        // would otherwise carry over to the next test.
        LoginViewModel::SetCriticalSection = nullptr;
        LoginViewModel::IsTutorial = false;
        CommonServiceFactory::Unregister<ITutorialManager>();
        CommonServiceFactory::Unregister<ISocialNetworkManager>();
        UserServiceExchangeFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    template<class E, class F> void Record(F&& f)
    {
        DomainEvents::RegisterDomainEventHandler<E>(std::function<void(const E&)>(std::forward<F>(f)));
    }

    // Loads the current generation's scene and answers the look-up the screen starts.
    LoginViewModelVeo& Load()
    {
        // Additive loading keeps the canvas and the navigation stack from SetUp, which the screen
        // needs to dock and to be pushed.
        World().LoadScene(LoginViewModelVeo::GetLoginScreenName(), engine::LoadSceneMode::Additive);
        Exchange();
        auto* login = CommonServiceFactory::GetServiceIfExists<LoginViewModelVeo>();
        EXPECT_NE(login, nullptr);
        return *login;
    }

    // Loads and presents the screen as start-up does for a player who is not logged in.
    LoginViewModelVeo& LoadAndPresent()
    {
        auto& login = Load();
        // The look-up has already been answered by Load, but its prompts wait until the screen is
        // in the stack. Presenting it and stepping three frames lets those waits end.
        login.DisplayLogin();
        StepFrames(3);
        return login;
    }

    // An operation that ended stays in the map as false, so the result counts only those still
    // running; a test expects 0 once every path has closed its indication.
    int OpenBusyIndications() const
    {
        int open = 0;
        for (const auto& [operation, underway] : Busy)
            open += underway ? 1 : 0;
        return open;
    }

    std::vector<std::string> AlertMessages() const
    {
        std::vector<std::string> messages;
        for (const auto& alert : Alerts)
            messages.push_back(alert.Message);
        return messages;
    }

    ViewModel* Top() const { return Stack->Current(); }

    RootViewStack* Stack = nullptr;
    ViewModel* MainMenu = nullptr;
    std::vector<std::string> Flow;
    std::vector<std::string> Names;
    std::vector<AlertEvent> Alerts;
    std::map<const IndeterminateOperation*, bool> Busy;
    std::vector<bool> CriticalSection;
    // A fixed portrait screen, so layout and drawn frames do not depend on the machine running the
    // test.
    uikit::ScopedScreen Screen {{540, 960, 320, {}, {0, 0, 540, 960}}};
};

} // namespace ruvo::ui::logintest

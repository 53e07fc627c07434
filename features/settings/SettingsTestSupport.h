/*
 * Prepares a world in which the settings screen can load as it does in the game, then lets tests
 * drive it and read what it announced. SetUp registers the types, logs a player in, builds the
 * host objects and starts the recorders; Load brings in the scene and returns its screen. Tests
 * push that screen on Stack themselves, since it stays hidden until then. Event handlers fill
 * Alerts, Renamed, Selections and Busy, and the helper methods turn those and the sent requests
 * into values that are easy to compare.
 */
#pragma once

// The settings screen's test fixture: the user service over the scripted HTTP exchange with a logged-in player, a
// navigation stack with a main menu, the social-network manager the host registers, the "Settings" scene loaded
// additively under the canvas it docks to, and recorders of what the screen announces (alerts, user-name events,
// busy indications). Included by *Test.cpp only.

#include "core/common/CommonServiceFactory.h"
#include "core/common/messages/users/UserUpdateRequest.h"
#include "features/friends/FacebookManager.h"
#include "features/profile/ProfileEvents.h"
#include "features/scenes/SceneParts.h"
#include "features/settings/SettingsScenes.h"
#include "features/settings/SettingsViewModelVeo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserServiceTestSupport.h"
#include "services/analytics/UsernameSelectionAnalyticsEvent.h"
#include "services/app/AppConfig.h"
#include "testing/WireByKey.h"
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

namespace ruvo::ui::settingstest {

using accounttest::Done;
using accounttest::Refused;
using ruvo::testing::ScriptedHttp;

class SettingsFixture : public accounttest::UserServiceExchangeFixture {
protected:
    void SetUp() override
    {
        UserServiceExchangeFixture::SetUp();
        // The type registry is shared by the process, and types are registered before the first
        // component is added to the world.
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        shell::ShellTypes::Register(registry);
        scenes::SettingsScenes::RegisterTypes(registry);

        // The name and e-mail given here are what the screen's load copies into its fields. Saving
        // with this same address skips the separate e-mail request.
        auto user = accounttest::Account(7, ruvo::testing::TestSecrets::SessionToken);
        user->Name = "Marla";
        user->Email = "marla@example.com";
        StartWith(user);

        // The screen's load waits for an AuthenticationManager that is ready to play; without one
        // it would not get past its first wait.
        World().CreateGameObject("Authentication").AddComponent<AuthenticationManager>();
        auto& shell = World().CreateGameObject("Navigation");
        Stack = &shell.AddComponent<RootViewStack>();
        auto& views = shell.AddComponent<TestViews>();
        MainMenu = &World().CreateGameObject("MainMenu").AddComponent<ViewModel>();
        views.TestMainMenu = engine::Handle<engine::Component>(MainMenu);
        {
            // The batch lasts until the end of this block, so the docking target already has its
            // tag when the batch closes.
            engine::ActivationBatch batch(World());
            World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
                = scenes::Palette::Night;
            auto& canvas = scenes::AddScreenCanvas(World(), "Main Canvas", 0);
            scenes::AddRect(World(), canvas.GetGameObject(), "Root", scenes::Stretch())
                .AddComponent<shell::LoadDestination>()
                ._placementTag
                = "Root";
        }
        TandriApplication::Instance();
        scenes::SettingsScenes::Register(World());
        // Without this service the screen treats the social network as not connected and cannot
        // offer the connection.
        CommonServiceFactory::Register<ISocialNetworkManager>(std::make_shared<FacebookManager>());

        Record<AlertEvent>([this](const AlertEvent& alert) { Alerts.push_back(alert); });
        Record<UsernameChangedEvent>([this](const UsernameChangedEvent& e) { Renamed.push_back(e.NewUsername); });
        // Recorded as name and code: a successful save of Marla gives "Marla/0", because a missing
        // error is reported as code 0.
        Record<analytics::UsernameSelectionAnalyticsEvent>([this](const analytics::UsernameSelectionAnalyticsEvent& e) {
            Selections.push_back(e.Username + "/" + std::to_string(e.ErrorCode));
        });
        // Keyed by the operation, so a later status replaces the earlier one and an ended
        // operation stays in the map as false.
        Record<IndeterminateOperationChangedEvent>([this](const IndeterminateOperationChangedEvent& e) {
            Busy[e.Operation.get()] = e.Operation->CurrentStatus == IndeterminateOperation::Status::Underway;
        });
        StepFrames(2);
    }

    void TearDown() override
    {
        // The screen registers itself without ownership, so the entry is removed before the base
        // class tears the rest down. The screen's OnDestroy then finds another value than itself
        // and leaves the registry alone.
        CommonServiceFactory::Unregister<ISocialNetworkManager>();
        CommonServiceFactory::Unregister<SettingsViewModel>();
        UserServiceExchangeFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
        AppConfig::ResetCaches();
    }

    // E has to be named by the caller; F is deduced. The wrapping into std::function gives the
    // registration the exact handler type it takes.
    template<class E, class F> void Record(F&& f)
    {
        DomainEvents::RegisterDomainEventHandler<E>(std::function<void(const E&)>(std::forward<F>(f)));
    }

    // Loads the scene and returns its screen (docked, hidden until pushed).
    SettingsViewModelVeo& Load()
    {
        World().LoadScene(scenes::SettingsScenes::SceneName, engine::LoadSceneMode::Additive);
        StepFrames(2);
        // The screen is found through the service it registers when loaded, which is why two
        // frames pass first. The service is known by its base type, hence the cast.
        auto* settings
            = dynamic_cast<SettingsViewModelVeo*>(CommonServiceFactory::GetServiceIfExists<SettingsViewModel>());
        EXPECT_NE(settings, nullptr);
        return *settings;
    }

    // Fills the account fields as the player would.
    static void Enter(SettingsViewModel& settings, const std::string& name, const std::string& email,
        const std::string& password, const std::string& confirmation)
    {
        // The password goes in before the confirmation, because completing the confirmation
        // compares the two.
        settings.SetUsernameInputField(name);
        settings.SetEmailInputField(email);
        settings.SetPasswordInputField(password);
        settings.OnConfirmPasswordInputComplete(confirmation);
    }

    // The profile changes sent, in order (the profile's load is a GET to the same route).
    std::vector<UserUpdateRequest> Updates() const
    {
        std::vector<UserUpdateRequest> updates;
        for (const auto& sent : Http->Requests())
            if (sent.Route == "me/profile" && sent.Request.Method == "PUT")
                updates.push_back(ruvo::testing::ValueOf<UserUpdateRequest>(BodyOf(sent)));
        return updates;
    }

    // Zero means that each operation recorded so far has ended, whatever the outcome of its
    // request.
    int OpenBusyIndications() const
    {
        int open = 0;
        for (const auto& [operation, underway] : Busy)
            open += underway ? 1 : 0;
        return open;
    }

    // Title and message joined by a bar; an alert without a title, such as the one after a save,
    // reads "|Settings saved".
    std::vector<std::string> AlertMessages() const
    {
        std::vector<std::string> messages;
        for (const auto& alert : Alerts)
            messages.push_back(alert.Title + "|" + alert.Message);
        return messages;
    }

    RootViewStack* Stack = nullptr;
    ViewModel* MainMenu = nullptr;
    std::vector<AlertEvent> Alerts;
    std::vector<std::string> Renamed;
    std::vector<std::string> Selections;
    std::map<const IndeterminateOperation*, bool> Busy;
    // A fixed portrait screen of 540 by 960 for the life of the fixture, so that layouts do not
    // depend on the machine.
    uikit::ScopedScreen Screen {{540, 960, 320, {}, {0, 0, 540, 960}}};
};

} // namespace ruvo::ui::settingstest

// The analytics catalogue of logins, connectivity, navigation between lobbies, onboarding flows, consent, push
// notifications, the Facebook connection, families, favourites and popups.

#include "features/analytics/VavoDidoduzozCatalogue.h"

#include "core/common/CommonServiceFactory.h"
#include "features/friends/ISocialNetworkManager.h"
#include "features/onboarding/IOnboardingManager.h"
#include "platform/engine/Reflection.h"
#include "services/sdk/PellidorPlatform.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cctype>
#include <typeinfo>

namespace ruvo::ui::catalogue {

namespace {

using Value = engine::Value;

std::string LowerInvariant(std::string text)
{
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for bytes above 127. Bytes are converted one at a
    // time, so multi-byte characters are not treated as units.
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The registered class name of the object's exact class; empty when that class is not registered.
std::string ExactClassName(const ViewModel& view)
{
    // typeid looks at the object's runtime class, so a view derived from a listed one is looked up
    // under its own name and not under its base's.
    const auto* type = engine::TypeRegistry::Shared().Find(typeid(view));
    return type ? type->Name() : std::string();
}

} // namespace

void Track(Service& service, const analytics::LoginFlowEvent& event)
{
    service.TrackEvent("login_flow", false,
        {"login_type", event.LoginType, "action", event.Action, "initial_login", event.InitialLogin, "error_code",
            event.ErrorCode});
}

void Track(Service& service, const shell::ConnectivityViewChangedEvent& event)
{
    // The connectivity type is sent as its numeric value, so renumbering that enum would change
    // what the reports mean.
    service.TrackEvent("poor_network_prompt", false,
        {"shown", event.Shown, "show_duration", event.ShownMilliseconds, "type", static_cast<std::int32_t>(event.Type),
            "reason", event.Reason, "request", event.Request, "context", event.Context});
}

void Track(Service& service, const analytics::UsernameSelectionAnalyticsEvent& event)
{
    service.TrackEvent("username_selection", false,
        {"action", event.Action, "selected_username", event.Username, "error_code", event.ErrorCode, "initial_login",
            event.InitialLogin, "default_username", event.IsDefaultUsername});
}

void Track(Service& service, const RootViewChangedEvent& event)
{
    // A push only: a pop also names the new top view, but as PoppedView's successor.
    if (event.PoppedView || !event.NewView)
        return;
    // The table decides which views count as lobbies; a pushed view whose class is not in it sends
    // nothing.
    const auto& table = VavoDidoduzoz::LobbyShownEventTable();
    const auto found = table.find(ExactClassName(*event.NewView));
    if (found != table.end())
        service.TrackEvent("lobby_shown", VavoDidoduzoz::IsLeanplumTrackingEnabled(), {"context", found->second});
}

// Sends the same "lobby_shown" event as a pushed view, but looks the context up by the active
// screen in a table of its own. Switching pages pushes no view, so the handler above would not
// notice it.
void Track(Service& service, const RootViewActivePageChangedEvent& event)
{
    const auto& table = VavoDidoduzoz::RootScreensEventTable();
    const auto found = table.find(event.ActiveScreen);
    if (found != table.end())
        service.TrackEvent("lobby_shown", VavoDidoduzoz::IsLeanplumTrackingEnabled(), {"context", found->second});
}

// The step goes to the platform's own flow tracking and not through the service, which is why the
// service parameter is unnamed. Unlike the second version below, it neither asks whether
// onboarding is complete nor drops repeated steps.
void Track(Service&, const FtueEvent& event)
{
    PellidorPlatform::Instance().TrackFteFlow(std::to_string(event.Step), event.FtueComplete, event.Skip,
        event.Duration,
        {{"fte_id", FtueEvent::FtueId}, {"fte_name", event.FtueType}, {"step_name", event.StepName},
            {"sub_step", event.SubStep}, {"expire", event.Expired}, {"accepted_opt_in", event.AcceptOptIn},
            {"existing_user", event.IsExistingUser}},
        true);
}

// Filters, sends, then records. The record is what the filter compares the next step with, so a
// step that was recorded is not sent again.
void Track(Service&, const FtueV2Event& event)
{
    const auto* onboarding = CommonServiceFactory::GetSeam<IOnboardingManager>();
    // A missing onboarding manager drops the step, as does a completed core onboarding. The last
    // test compares with the recorded position: after step 4, sub-step 2, it lets (4, 3) and (5,
    // -1) through but refuses (4, 2) and (5, 0).
    if (!onboarding || onboarding->IsCoreOnboardingComplete()
        || !VavoDidoduzoz::ShouldTriggerOnboardingAnalytics(event.StepIndex, event.SubStepIndex))
        return;
    analytics::AnalyticsParameters extras {
        {"fte_id", event.FtueId}, {"fte_name", event.Flow}, {"step_name", event.Step}};
    // -1 stands for a step without sub-steps; the key is then left out instead of being sent as
    // -1.
    if (event.SubStepIndex != -1)
        extras.insert_or_assign("sub_step", event.SubStepIndex);
    PellidorPlatform::Instance().TrackFteFlow(
        std::to_string(event.StepIndex), event.FtueComplete, event.Skip, event.Duration, std::move(extras), true);
    // An unrecorded step leaves the stored position as it was, so the same step can pass the
    // filter again.
    if (!event.RecordInCache)
        return;
    // Both indexes are stored together, -1 included, because they form one position. Storing only
    // the step after going from (4, 2) to (5, -1) would leave (5, 2), which was never sent.
    VavoDidoduzoz::SetLastTriggeredOnboardingAnalyticsStepIndex(event.StepIndex);
    VavoDidoduzoz::SetLastTriggeredOnboardingAnalyticsSubStepIndex(event.SubStepIndex);
}

void Track(Service& service, const shell::GdprConsentEvent& event)
{
    // The assigned type is itself the event name, and there are no parameters.
    service.TrackEvent(event.AssignedType, false);
}

void Track(Service& service, const PushMessageReceivedEvent& event)
{
    // Only a push that opened the app counts; one that arrives while the app is in use is ignored.
    if (!event.IsFromAppOpen)
        return;
    service.TrackEvent("app_opened_by_push", false, {"notification_type", ToString(event.Message.Type)});
}

void Track(Service&, const FacebookUserInfoAddedEvent& event)
{
    PellidorPlatform::Connection connection;
    connection.Connection = event.EventName;
    connection.FirstName = event.FirstName;
    connection.LastName = event.LastName;
    // The number is checked before the cast, so only 0 to 3 become enum values; -1 or 4, for
    // instance, is reported as Unknown.
    connection.Gender = event.Gender >= 0 && event.Gender <= 3
        ? static_cast<PellidorPlatformEnums::Gender>(event.Gender)
        : PellidorPlatformEnums::Gender::Unknown;
    connection.BirthYear = event.BirthYear;
    connection.BirthMonth = event.BirthMonth;
    connection.BirthDay = event.BirthDay;
    connection.Id = event.Id;
    connection.Email = event.Email;
    PellidorPlatform::Instance().TrackConnect(connection, {}, VavoDidoduzoz::IsLeanplumTrackingEnabled());
}

void Track(Service&, const UserInfoUpdatedEvent& event)
{
    // No event is sent here; the changed user is only passed on to the platform's profile data.
    VavoDidoduzoz::SetPellidorPlatformEmailAndName(event.User.get());
}

void Track(Service& service, const TutorialCompletedEvent& event)
{
    service.TrackEvent("fte_complete", VavoDidoduzoz::IsLeanplumTrackingEnabled(), {"skipped", event.Skipped});
}

void Track(Service& service, const shell::PushPermissionRequestEvent& event)
{
    // "user_promises_access" says that the push settings were opened, not that permission was
    // granted.
    service.TrackEvent("request_push_permission", VavoDidoduzoz::IsLeanplumTrackingEnabled(),
        {"user_promises_access", event.OpenedPushSettings, "context", event.Context});
}

void Track(Service& service, const FtueLessonPresentedEvent& event)
{
    if (!event.Lesson)
        return;
    // The trigger's name is lower-cased before sending, and "fte_complete" is the negation of
    // WasSkipped, so a skipped lesson reports false.
    service.TrackEvent("dynamic_fte_flow", false,
        {"lesson_id", event.Lesson->Id, "screen_trigger", LowerInvariant(ToString(event.Lesson->ScreenTrigger)), "step",
            event.CurrentStep, "fte_complete", !event.WasSkipped});
}

void Track(Service& service, const MyFamilyUpdatedEvent& event)
{
    // Writes a profile property, not an event. Without a family the id is set to an empty string,
    // so a former family's id does not stay in the profile.
    service.SetProfileProperty("family_id", event.ClubId.value_or(std::string()));
}

void Track(Service& service, const FacebookConnectedEvent&)
{
    service.SetProfileProperty("fb_connected", true);
}

void Track(Service& service, const UserLoggedInEvent& event)
{
    const auto* social = CommonServiceFactory::GetSeam<ISocialNetworkManager>();
    // All three must hold: the login brought connect incentives, the social manager exists, and it
    // is connected at this moment.
    if (event.FacebookConnectIncentives && social && social->IsConnected())
        service.TrackEvent("facebook_connected_rewards_received", VavoDidoduzoz::IsLeanplumTrackingEnabled());
}

void Track(Service& service, const UXV5AnalyticsEvent& event)
{
    // An absent column or row becomes an empty value, which keeps it apart from a real position 0
    // while its key stays in the list.
    const auto optional = [](const std::optional<std::int32_t>& value) { return value ? Value(*value) : Value(); };
    service.TrackEvent("ux_module", false,
        {"screen_type", event.ScreenType, "module_name", event.ModuleName, "card_type", event.CardType, "card_subtype",
            event.CardSubType, "card_position", event.CardPosition, "action_button", event.ActionButton, "action_type",
            event.ActionType, "card_col", optional(event.Column), "card_row", optional(event.Row), "card_status",
            event.CardStatus});
}

void Track(Service& service, const FamilyLobbyAnalyticsEvent& event)
{
    // Action and action type are sent by name, so the reports do not depend on the enums' numeric
    // values.
    service.TrackEvent("family_lobby", false,
        {"user_id", event.UserId, "server_family_id", event.FamilyId, "family_role", event.FamilyRole, "action",
            FamilyLobbyAnalyticsEvent::GetActionName(event.Action), "action_type",
            FamilyLobbyAnalyticsEvent::GetActionTypeName(event.ActionType)});
}

void Track(Service& service, const PopupActionEvent& event)
{
    service.TrackEvent(
        "popup", VavoDidoduzoz::IsLeanplumTrackingEnabled(), {"popup_type", event.PopupType, "action", event.Action});
}

void Track(Service& service, const FavoriteEvent& event)
{
    // Indexed by the numeric status: 0 is "added", 1 "removed", 2 "blocked". The order must follow
    // the enum's values.
    static const char* const names[] = {"added", "removed", "blocked"};
    const auto status = static_cast<int>(event.Status);
    // The range check keeps the index inside the three names; a status of 3 would be sent as the
    // text "3". The user id is sent as text too.
    service.TrackEvent("favorite_list", false,
        {"favorite_user_id", std::to_string(event.UserId), "favorite_status",
            status >= 0 && status <= 2 ? std::string(names[status]) : std::to_string(status)});
}

} // namespace ruvo::ui::catalogue

#pragma once

// The popup requests of the client: any component asks for a popup by raising a PopupEvent (a PopupType and
// a payload derived from PopupDtoBase) or an AlertEvent on the domain-event bus; PopupManager shows them one
// at a time. The manager turns alerts into AlertForVMEvent for the alert popups (StandardPopupViewModel and
// its kin). In-app message templates travel in their own InAppMessageEvent (types InAppMessageStandard and
// InAppMessageConfirm) and never enter the popup queue.
//
// Payloads reach popup view models through SetData as an engine::Value holding a std::shared_ptr<PopupDtoBase>
// (PopupPayloadAs casts it to the class a popup expects).

#include "core/wire/DateTime.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Value.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

class ViewModel;

enum class PopupType : std::int32_t {
    Alert = 0,
    Confirmation = 1,
    Cycling = 2,
    StoreFront = 3,
    OnboardingDM = 4,
    FeaturedDazu = 5,
    FacebookConnect = 6,
    InterstitialPopup = 7,
    PushOptInPopup = 8,
    RivalryFtue = 9,
    RivalryBadgeEarnedOverlay = 10,
    CountdownAlert = 11,
    DailyTeamGoalGrandPrizePopup = 12,
    DailyTeamGoalPushPopup = 13,
    OnboardingTaskList = 14,
    VideoPopup = 15,
    TournamentXFtuePopup = 16,
    TransactionFailedPopup = 17,
    TransactionCancelledPopup = 18,
    ScratcherInfoPopup = 19,
    Pallos2Milestone = 20,
    Pallos2FbConnect = 21,
    TournamentUpdateRequired = 22,
    FamilyConfirmEmblem = 23,
    FamilyRequestAccepted = 24,
    VictoryRushRematch = 25,
    JackpotLeaderboard = 26,
    RoundPassRewards = 27,
    Buyback = 28,
    InAppMessageStandard = 29,
    InAppMessageConfirm = 30,
    RoundEnded = 31,
    GameEntryPopup = 32,
    PrizePassMoreInfoPopup = 33,
};

// The enumerator's name ("InAppMessageStandard"); "Unknown" outside the table.
const char* ToString(PopupType type);

using SpritePtr = std::shared_ptr<uikit::Sprite>;

struct PopupDtoBase {
    virtual ~PopupDtoBase() = default;

    // Tint of the main picture.
    engine::Color ImageColor {1, 1, 1, 1};
    std::string Title;
    std::string Message;
    // Error styling and the error sound.
    bool IsError = false;
    SpritePtr Image;
    // Drawn over the main picture.
    SpritePtr ForegroundImage;
    // Run by the popup when the player dismisses it.
    std::function<void()> OnDismiss;
    // Run with the view model that shows the popup, once it is on screen.
    engine::CallbackList<ViewModel*> OnShow;
    // Shown even while an end-of-game or reward screen holds popups back.
    bool IgnorePostpone = false;
    // Shown even while another popup is showing.
    bool ShowSimultaneously = false;
};

// The payload of a SetData value, when it is one of class T (none otherwise).
template<class T> std::shared_ptr<T> PopupPayloadAs(const engine::Value& data)
{
    if (const auto* payload = data.TryGet<std::shared_ptr<PopupDtoBase>>())
        return std::dynamic_pointer_cast<T>(*payload);
    return nullptr;
}

struct PopupEvent {
    PopupType Type = PopupType::Alert;
    std::shared_ptr<PopupDtoBase> Data;
};

// An overlay popup opened or closed (the new-game overlay does not count); the advertising listens.
struct ShowPopupEvent { };
struct HidePopupEvent { };

// --- Alerts ---

// Selects a special alert layout; Data holds its values by key ("IsGiftGameForfeit", "IsGiftGameRecipientPlayer",
// "DisplayedTimeCountdownTo").
struct CustomAlertPayload {
    enum class AlertType : std::int32_t {
        Default = 0,
        GiftForfeit = 1,
        UnusualActivityDetected = 2,
        CountdownAlert = 3
    };

    CustomAlertPayload(AlertType type, std::map<std::string, engine::Value> data)
        : Type(type)
        , Data(std::move(data))
    { }
    AlertType Type = AlertType::Default;
    std::map<std::string, engine::Value> Data;
};

// The short form of an alert request. ActionLabel starts as the localized "AlertDialogActionLabel" ("OK").
struct AlertEvent {
    AlertEvent();
    virtual ~AlertEvent() = default;

    // The back key closes the alert without running OnDismiss.
    bool DisableBackButtonDismiss = false;
    std::string Title;
    std::string Message;
    std::string ActionLabel;
    // The second button of a confirmation.
    std::string DeclineLabel;
    // Two buttons (accept and decline) instead of one.
    bool IsConfirm = false;
    // Named for the large layout; not carried into the popup request.
    bool UseBigDialog = false;
    // The close control closes the alert without running OnDismiss.
    bool DontUseDismissOnClose = false;
    bool IsError = false;
    engine::Color ImageColor {0, 0, 0, 0};
    SpritePtr Image;
    SpritePtr ForegroundImage;
    bool NoButtons = false;
    std::function<void()> OnDismiss;
    // Runs on every way out, before OnDismiss.
    std::function<void()> OnDefaultDismiss;
    std::function<void()> OnAccept;
    // Runs first when the close control is used.
    std::function<void()> OnClose;
    bool IgnorePostpone = false;
    std::shared_ptr<CustomAlertPayload> CustomData;
    std::optional<engine::Color> AcceptButtonColor;
    bool HasCost = false;
    std::int32_t Cost = 0;
    SpritePtr CostImage;
};

// The alert as the popup manager hands it to the alert popups, when its turn has come.
struct AlertForVMEvent : AlertEvent {
    std::function<void(ViewModel*)> OnShow;
};

struct AlertDto : PopupDtoBase {
    std::shared_ptr<CustomAlertPayload> CustomData;
    bool DisableBackButtonDismiss = false;
    bool DontUseDismissOnClose = false;
    bool NoButton = false;
    std::function<void()> OnDefaultDismiss;
    std::function<void()> OnClose;
};

struct StandardAlertDto : AlertDto {
    // The literal "OK", not the localized label.
    std::string ActionLabel = "OK";
    std::function<void()> OnAccept;
};

struct AlertWithImagePopupDto : StandardAlertDto { };

struct ConfirmationPopupDto : AlertDto {
    // No default: a confirmation without a label leaves the button's label empty.
    std::string ActionLabel;
    std::string DeclineLabel;
    // Read by no popup: the layout orders the buttons.
    bool IsConfirmOnRight = false;
    std::function<void()> OnAccept;
    std::optional<engine::Color> AcceptButtonColor;
    bool HasCost = false;
    std::int32_t Cost = 0;
    SpritePtr CostImage;
};

// A one-button alert that also counts down to a moment.
struct CountdownAlertPopupDto : StandardAlertDto {
    // UTC; none: no countdown.
    std::optional<DateTime> DisplayedTimeCountdownTo;
};

// --- In-app messages ---

// The request to show an in-app message template; Type is InAppMessageStandard or InAppMessageConfirm.
struct InAppMessageEvent {
    PopupType Type = PopupType::InAppMessageStandard;
    std::shared_ptr<PopupDtoBase> Data;
};

// The notice that an in-app message will show or is being dismissed (the ads keep banners away meanwhile).
struct InAppMessageTransitionEvent {
    enum class State { OnWillShow = 0, OnWillDismiss = 1 };
    State TransitionState = State::OnWillShow;
};

} // namespace ruvo::ui

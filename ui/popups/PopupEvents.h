#pragma once

// The popup requests of the client: any component asks for a popup by raising a PopupEvent (a PopupType and
// a payload derived from PopupDtoBase) or an AlertEvent on the domain-event bus; PopupManager shows them one
// at a time. In-app message templates travel in their own InAppMessageEvent (types InAppMessageStandard and
// InAppMessageConfirm). Records hold the fields known so far; pictures wait for the UI toolkit's sprites.

#include "platform/engine/CallbackList.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace ruvo::ui {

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

struct PopupDtoBase {
    virtual ~PopupDtoBase() = default;

    std::array<float, 4> ImageColor = {1, 1, 1, 1};
    std::string Title;
    std::string Message;
    bool IsError = false;
    // Run by the popup when the player dismisses it.
    std::function<void()> OnDismiss;
    // Run with the view model that shows the popup, once it is on screen.
    engine::CallbackList<ViewModel*> OnShow;
    bool IgnorePostpone = false;
    bool ShowSimultaneously = false;
};

struct StandardAlertDto : PopupDtoBase {
    std::string ButtonLabel = "OK";
    std::function<void()> OnAccept;
};

struct ConfirmationPopupDto : PopupDtoBase {
    std::function<void()> OnAccept;
    bool IsConfirmOnRight = false;
    std::string ActionLabel;
    std::string DeclineLabel;
};

struct PopupEvent {
    PopupType Type = PopupType::Alert;
    std::shared_ptr<PopupDtoBase> Data;
};

struct AlertEvent {
    std::string Title;
    std::string Message;
    std::string ActionLabel = "OK";
    std::string DeclineLabel;
    std::function<void()> OnAccept;
    std::function<void()> OnDismiss;
    bool IsConfirm = false;
    bool IsError = false;
};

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

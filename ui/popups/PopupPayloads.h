#pragma once

// The small records of the popup family: payloads that carry little beyond PopupDtoBase, the information dialog's
// record, and the argument-less popup events. AppUpdateDesiredEvent (a newer client is wanted) lives with its
// raiser, services/account/AuthenticationManager.h.

#include "game/model/GameData.h"
#include "ui/framework/popups/PopupEvents.h"

#include <functional>
#include <string>
#include <utility>

namespace ruvo::ui {

// The game-night entry popup (PopupType GameEntryPopup).
struct GameEntryPopupDto : PopupDtoBase {
    // Run when the player chooses to play.
    std::function<void()> OnPlay;
    ruvo::GameEntryData GameEntryData;
};

struct InterstitialPopupDto : PopupDtoBase {
    // The picture of the interstitial.
    std::string ImgUrl;
};

struct DowntimePopupDto : PopupDtoBase { };

// The Survivor popups (PopupType JackpotLeaderboard, RoundPassRewards, Buyback and RoundEnded) share one view
// model; the payload's own popup type tells them apart.
struct SurvivorPopupDto : PopupDtoBase {
    ui::PopupType PopupType = ui::PopupType::RoundEnded;
};

// The generic information dialog of the contextual in-game prompts (not a popup payload).
struct DialogDto {
    DialogDto(std::string title, std::string message, std::string actionLabel, std::string help, std::string playerPref,
        SpritePtr image, SpritePtr icon, bool showPlayerPref, bool buttonRouteToStore)
        : Title(std::move(title))
        , Message(std::move(message))
        , Image(std::move(image))
        , Icon(std::move(icon))
        , Help(std::move(help))
        , PlayerPref(std::move(playerPref))
        , ActionLabel(std::move(actionLabel))
        , ShowPlayerPref(showPlayerPref)
        , ButtonRouteToStore(buttonRouteToStore)
    { }

    std::string Title;
    std::string Message;
    SpritePtr Image;
    SpritePtr Icon;
    std::string Help;
    // Key of a stored preference tied to the dialog.
    std::string PlayerPref;
    std::string ActionLabel;
    // Whether the preference choice is offered.
    bool ShowPlayerPref = false;
    // Whether the button leads to the store.
    bool ButtonRouteToStore = false;
};

// A button of a wagering confirmation or suspicious-activity popup was pressed (tracked as the analytics event
// "popup").
struct PopupActionEvent {
    static constexpr const char* PopupTypeConfirmation = "confirmation";
    static constexpr const char* PopupTypeSuspiciousActivity = "suspicious_activity";
    static constexpr const char* PopupTypeLimitReached = "limit_reached";
    static constexpr const char* ActionTypeDecline = "decline";
    static constexpr const char* ActionTypeAccept = "accept";
    static constexpr const char* ActionTypeContactSupport = "contact_support";
    static constexpr const char* ActionTypeOK = "ok";

    std::string PopupType;
    std::string Action;
};

// The low-storage notice was dismissed (the preloader goes on with its start-up).
struct OutOfStoragePopUpDismissedEvent { };
// The cycling popup has closed for good.
struct CyclingPopUpFullyDismissedEvent { };

} // namespace ruvo::ui

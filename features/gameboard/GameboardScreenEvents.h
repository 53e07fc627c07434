/*
 * Carries values between the parts of the screen and does nothing with them beyond storing them.
 * Boards, games, dialogs and puzzle data travel as shared_ptr, so a record that is kept also keeps
 * its subject alive, and a listener that changes the subject changes it for the others too. Cell,
 * die and puzzle element numbers travel as plain ints, often beside an IsTutorial or IsPlayer flag
 * that narrows down which board is meant. A record with a constructor cannot be created without
 * its values, while one that is filled field by field compiles even when its raiser forgets a
 * field.
 */
#pragma once

// The events the gameboard screen's view models exchange among themselves (those the gameboard controller raises or
// hears live in game/gameboard/GameboardEvents.h, the end-of-game controls' in game/manager). Each is a plain record
// raised on DomainEvents, main thread only: a record built with arguments keeps them read-only; a record without
// constructor arguments starts at its defaults and is filled by its raiser. A record deriving from
// SharedGameboardEvent is one shared instance (Instance()) that every raiser passes.

#include "core/competitive/Towers.h"
#include "core/games/RollCategory.h"
#include "core/live_events/PuzzleLayoutDto.h"
#include "game/boards/PuzzleBoard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/GameData.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Value.h"
#include "platform/ui/RectTransform.h"
#include "ui/popups/PopupPayloads.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
// A forward declaration is enough because the records hold the board only through shared_ptr,
// which may be copied and destroyed while the type is incomplete. A listener that reads the board
// has to include its header itself.
class Gameboard;
} // namespace ruvo

namespace ruvo::ui {

class DazuSkin;

// The enumerations below are completed by the components that carry them (the emoji wheel, the gameplay popups and
// the contextual prompts); the records only pass them on.
enum class Emojis : int;
// The fixed underlying type gives the enumeration a known size, so records can store it by value
// before its enumerators are known. The full definition must repeat int, or the two declarations
// conflict.
enum class ActionState : int;
enum class ContextualPromptType : int;

// The numbers are written out, so reordering the lines changes none of them. Uninitialized is also
// the starting State of SetPuzzleElementStateEvent, so a raiser that leaves State alone sends
// Uninitialized.
enum class PuzzleElementState {
    Uninitialized = 0,
    Idle = 1,
    PendingValid = 2,
    PendingBust = 3,
    Bust = 4,
    Moving = 5,
    Submit = 6
};

struct AnimateEmojiAfterSent {
    explicit AnimateEmojiAfterSent(Emojis emoji)
        : Emoji(emoji)
    { }
    Emojis Emoji;
};

// Records without fields carry their whole message in their type; a listener has to get the board
// or the player from elsewhere.
struct BeginDevicePlayerRollAnimationEvent { };
struct BeginOpponentRollAnimationEvent { };

// Game and Tower start null and nothing here forces a raiser to fill them, so a listener should
// check both before reading through them.
struct BonusRollUsedEvent {
    bool WasFree = false;
    std::shared_ptr<ruvo::GameData> Game;
    std::shared_ptr<TowerInfoModel> Tower;
};

// The record names itself as the template argument, which gives it a base class and an Instance()
// of its own. Naming another record there would hand out that record's instance instead.
struct BonusSectionAchievedEvent : SharedGameboardEvent<BonusSectionAchievedEvent> { };

struct CategoryCellGlowAnimationEvent {
    // Being explicit, the constructor stops a bare int from turning into this record;
    // ShowCellScoreTipEvent and ResetPlayerReactionSentEvent also take a single int and are
    // guarded the same way.
    explicit CategoryCellGlowAnimationEvent(int cellId)
        : CellId(cellId)
    { }
    int CellId;
};

// The menu asks whether the emoji wheel is shown; the wheel answers through the callback.
struct CheckWheelVisibility {
    explicit CheckWheelVisibility(std::function<void(bool)> visiblity)
        : Visiblity(std::move(visiblity))
    { }
    // Calling an empty std::function throws std::bad_function_call, so the raiser must pass a real
    // callable. Whatever it captures by reference has to outlive each copy of the record.
    std::function<void(bool)> Visiblity;
};

struct CloseUpperBonusTipEvent {
    explicit CloseUpperBonusTipEvent(bool isTutorial)
        : IsTutorial(isTutorial)
    { }
    bool IsTutorial;
};

struct DelayNextQuintaraAnimationEvent {
    explicit DelayNextQuintaraAnimationEvent(float delay)
        : Delay(delay)
    { }
    float Delay; // seconds
};

struct DevicePlayerDieSkinChanged { };
struct DGExitConfirmationPopupKeepPlayingEvent : SharedGameboardEvent<DGExitConfirmationPopupKeepPlayingEvent> { };
struct DGExitConfirmationPopupPlayOnEvent : SharedGameboardEvent<DGExitConfirmationPopupPlayOnEvent> { };

struct FastPlayEnteredEvent {
    int Cost = 0;
};

struct GameboardCellScoreFinishedCountingEvent {
    // The arguments come in a different order from the fields. Since bool and int convert to each
    // other, swapping the first and last arguments still compiles: (6, category, false) would give
    // IsTutorial true and CellId 0.
    GameboardCellScoreFinishedCountingEvent(bool isTutorial, ruvo::RollCategory rollCategory, int cellId)
        : RollCategory(rollCategory)
        , CellId(cellId)
        , IsTutorial(isTutorial)
    { }
    // The type is qualified because the field has the same name; unqualified, RollCategory would
    // change its meaning inside the record.
    ruvo::RollCategory RollCategory;
    int CellId;
    bool IsTutorial;
};

struct GameboardContextualPromptEvent {
    GameboardContextualPromptEvent(std::shared_ptr<ui::DialogDto> dialogDto, ContextualPromptType promptType)
        : DialogDto(std::move(dialogDto))
        , PromptType(promptType)
    { }
    std::shared_ptr<ui::DialogDto> DialogDto;
    ContextualPromptType PromptType;
};

struct GameboardSegueCompletedEvent {
    GameboardSegueCompletedEvent(bool isActive, std::shared_ptr<ruvo::Gameboard> gameboard)
        : IsActive(isActive)
        , Gameboard(std::move(gameboard))
    { }
    bool IsActive;
    // May be null, so check it before use even when IsActive is true.
    std::shared_ptr<ruvo::Gameboard> Gameboard;
};

struct GameplayHelpEvent { };

struct GameplayStateChangedEvent {
    GameplayStateChangedEvent(ActionState state, bool skipTransition)
        : State(state)
        , SkipTransition(skipTransition)
    { }
    ActionState State;
    bool SkipTransition;
};

struct HideEmojiWheel {
    explicit HideEmojiWheel(bool animateIcon)
        : AnimateIcon(animateIcon)
    { }
    bool AnimateIcon;
};

struct HideHamburgerIconToOpenWheel { };
struct HighlightCellTurnOffEvent { };
struct HighlightRightSectionEvent { };
struct HighlightScoreTipsEvent { };
struct HighlightScoreTipsOffEvent { };

// The defaults describe an unanimated move of element 0 that is not the player's, so a raiser has
// to set IsPlayer and Animate itself when it means otherwise.
struct MovePuzzleElementEvent {
    std::string PuzzleType;
    int PuzzleElementId = 0;
    bool IsPlayer = false;
    engine::Handle<uikit::Transform> Target;
    bool Animate = false;
};

struct NavigateBackEvent : SharedGameboardEvent<NavigateBackEvent> { };

// The screen's transitions, each with the gameboard current at that moment (none when no game is open).
struct OnGameboardSegueOutBeginEvent {
    explicit OnGameboardSegueOutBeginEvent(std::shared_ptr<ruvo::Gameboard> gameboard)
        : Gameboard(std::move(gameboard))
    { }
    std::shared_ptr<ruvo::Gameboard> Gameboard;
};
struct OnGameboardSegueOutCompleteEvent {
    explicit OnGameboardSegueOutCompleteEvent(std::shared_ptr<ruvo::Gameboard> gameboard)
        : Gameboard(std::move(gameboard))
    { }
    std::shared_ptr<ruvo::Gameboard> Gameboard;
};
struct OnGameboardWillTransitionInEvent {
    // The two flags are neighbours of the same type, so the compiler does not notice a swap: the
    // opponent's comes first, the device player's second. The board is the first argument but the
    // last field.
    OnGameboardWillTransitionInEvent(
        std::shared_ptr<ruvo::Gameboard> gameboard, bool willAnimateOpponentRoll, bool willAnimateDevicePlayerRoll)
        : WillAnimateOpponentRoll(willAnimateOpponentRoll)
        , WillAnimateDevicePlayerRoll(willAnimateDevicePlayerRoll)
        , Gameboard(std::move(gameboard))
    { }
    bool WillAnimateOpponentRoll;
    bool WillAnimateDevicePlayerRoll;
    std::shared_ptr<ruvo::Gameboard> Gameboard;
};
struct OnGameboardWillTransitionOutEvent {
    explicit OnGameboardWillTransitionOutEvent(std::shared_ptr<ruvo::Gameboard> gameboard)
        : Gameboard(std::move(gameboard))
    { }
    std::shared_ptr<ruvo::Gameboard> Gameboard;
};

struct OpenUpperBonusTipEvent {
    // The flag comes before the column, and a swap compiles: (2, false) would open the tutorial's
    // tip at column 0.
    OpenUpperBonusTipEvent(bool isTutorial, int columnIndex)
        : IsTutorial(isTutorial)
        , ColumnIndex(columnIndex)
    { }
    bool IsTutorial;
    int ColumnIndex;
};

struct OverlayGameboardLastTurnPlayedEvent { };

struct PlayerDieStartMovingToScoreboardEvent {
    PlayerDieStartMovingToScoreboardEvent(bool isTutorial, int dieIndex)
        : IsTutorial(isTutorial)
        , DieIndex(dieIndex)
    { }
    bool IsTutorial;
    int DieIndex;
};

struct PlayerEntriesChangedEvent { };

struct PlayerHeldDazuChangedEvent {
    // Held dice are flags here, whereas PlayerRollsSkipAnimEvent holds them as ints, so one list
    // cannot be passed on as the other without conversion.
    std::vector<bool> DazuHeld;
    bool isTutorial = false;
};

struct PlayerMarkerFinishedAnimationEvent { };

struct PlayerPrefChangedEvent {
    std::string PreferenceChanged;
};

struct PlayerRolledEvent {
    bool IsDevicePlayer = false;
    bool RolledQuintara = false;
    std::shared_ptr<ruvo::GameData> Game;
    int RollNumber = 0;
    std::shared_ptr<ui::DazuSkin> DieSkin;
    // Empty until the raiser fills it, so check the size before indexing; RollNumber likewise
    // stays 0 when it is not set.
    std::vector<int> Rolls;
    bool SkipAnimation = false;
};

struct PlayerRollsSkipAnimEvent {
    bool SkipRollAnimation = false;
    std::vector<int> HeldDazu;
    std::string GameID;
};

struct QuintaraSkippedEvent { };
struct ResetOpponentGameboardScoreVisualEvent { };

struct ResetPlayerReactionSentEvent {
    explicit ResetPlayerReactionSentEvent(int playerId)
        : PlayerId(playerId)
    { }
    int PlayerId;
};

struct SetMultiplierBubblePipTargetsEvent {
    int PuzzleElementId = 0;
    bool IsPlayer = false;
    std::vector<int> PipCellIds;
};

struct SetPuzzleElementStateEvent {
    PuzzleElementState State = PuzzleElementState::Uninitialized;
    int PuzzleElementId = 0;
    bool IsPlayer = false;
    std::shared_ptr<PuzzleElementDto> Dto;
};

struct ShowCellScoreTipEvent {
    explicit ShowCellScoreTipEvent(int cellId)
        : CellId(cellId)
    { }
    int CellId;
};

struct ShowEmojiWheel {
    explicit ShowEmojiWheel(engine::Vector3 position)
        : Position(position)
    { }
    engine::Vector3 Position;
};

struct ShowHamburgerIconFirstTime { };

struct ShowScoreTipsPromptEvent : DazuEvent { };

// The constructor passes nothing to DazuEvent, so the inherited Index keeps its default of 0 and
// does not identify a die here.
struct ToggleSubmitToolEvent : DazuEvent {
    ToggleSubmitToolEvent(bool display, std::optional<ruvo::RollCategory> selectedRollCategory)
        : shouldDisplay(display)
        , SelectedRollCategory(selectedRollCategory)
    { }
    bool shouldDisplay;
    // Holds no value when no category is selected, so test it before reading; calling value() on
    // an empty one throws.
    std::optional<ruvo::RollCategory> SelectedRollCategory;
};

struct ToolTipsDisplayedEvent {
    // These are C strings while TipType is a std::string, so comparing TipType with one of them
    // compares the text. Comparing two of the constants directly would compare addresses.
    static constexpr const char* ScoreTip = "ScoreTip";
    static constexpr const char* BingoBonusTip = "BingoBonusTip";
    static constexpr const char* SolitaireTip = "SolitaireTip";

    // The two adjustments are adjacent floats, x before y, and a swap goes unnoticed. The solo
    // flag is the last argument although its field stands before the tip type.
    ToolTipsDisplayedEvent(bool displayAboveTarget, engine::Vector3 targetPosition, engine::Vector2 pivot,
        std::string tipType, float xCoordinateAdjustment, float yCoordinateAdjustment, bool isSoloGameMode)
        : DisplayAboveTarget(displayAboveTarget)
        , TargetPosition(targetPosition)
        , Pivot(pivot)
        , IsSoloGameMode(isSoloGameMode)
        , TipType(std::move(tipType))
        , XCoordinateAdjustment(xCoordinateAdjustment)
        , YCoordinateAdjustment(yCoordinateAdjustment)
    { }
    bool DisplayAboveTarget;
    engine::Vector3 TargetPosition;
    engine::Vector2 Pivot;
    bool IsSoloGameMode;
    std::string TipType;
    float XCoordinateAdjustment;
    float YCoordinateAdjustment;
};

struct UpdateLoopingMultiplierEvent {
    int PuzzleElementId = 0;
    bool IsPlayer = false;
    std::shared_ptr<PuzzleElementDto> Dto;
};

// Both sides have a map whatever IsPlayer says, and each starts empty. Copying the record copies
// the pointers and not the elements, so listeners work on the same PuzzleElement objects. Look up
// with find or at, since operator[] would insert a null element for an unknown key.
struct UpdatePuzzleElementsEvent {
    bool IsPlayer = false;
    std::map<int, std::shared_ptr<PuzzleElement>> PlayerPuzzleElements;
    std::map<int, std::shared_ptr<PuzzleElement>> OpponentPuzzleElements;
};

// The lobby's end-of-turn overlay re-checks whether it shows; the gameboard screen raises one shared instance
// (SkipWaitForAdvert false) after its refreshes and a new one that skips the advert wait when the opponent is to play.
struct UpdateEotoVisibilityEvent {
    bool SkipWaitForAdvert = false;
};

} // namespace ruvo::ui

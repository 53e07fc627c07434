#pragma once

// The gameboard's own events and the events it exchanges with the gameboard screens. Every event is a
// plain record raised on DomainEvents, main thread only. An event without data (and the submit start
// and end events) is one shared instance raised again and again: a handler must not keep it.

#include "core/games/GameDto.h"
#include "core/games/GameType.h"
#include "core/games/RollCategory.h"
#include "game/gameboard/GameEventData.h"
#include "game/model/ClientPlayerData.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/model/TurnData.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

struct PrizeBoxDto;

// The shared instance of a data-less event.
template<class T> struct SharedGameboardEvent {
    static const T& Instance()
    {
        static const T instance;
        return instance;
    }
};

// The base of the die events: the die (0 to 4) the event concerns.
struct DazuEvent {
    int Index = 0;
};

struct DazuStateChangedEvent : DazuEvent {
    DazuStateChangedEvent(int index, bool isHeld, bool skipTransition)
        : DazuEvent {index}
        , IsHeld(isHeld)
        , SkipTransition(skipTransition)
    { }
    bool IsHeld = false;
    bool SkipTransition = false;
};

// The developer dice tool's bonus-roll and triple-replay effects, for the shiny-dice animation.
struct BonusRollEvent : DazuEvent { };
struct TripleReplayEvent : DazuEvent { };
// The shiny-dice configuration was acquired (the index is not set).
struct DazuConfigUpdatedEvent : DazuEvent { };
// A die's disappear animation has ended.
struct DazuFaceChangeReadyEvent : DazuEvent { };
// The device player's dice view reset the dice states (the index is not set).
struct DazuGameboardSlotResetEvent : DazuEvent { };
// The dice roll view animates a die of a device-player roll that is not held.
struct DazuRolledEvent : DazuEvent {
    // The roll number of the turn.
    int CurrentRollSequence = 0;
    // A die of the scripted first game's board: only that board's dice count it.
    bool IsTutorial = false;
};

// The submit sound of a score entered for the device player.
struct DazuSubmitAnimationAudioEvent : SharedGameboardEvent<DazuSubmitAnimationAudioEvent> { };

// A score cell entered a score: the dice fly to the target. Made for the device player, it cues the submit
// sound (DazuSubmitAnimationAudioEvent) once.
struct DazuSubmitAnimationEvent : DazuEvent {
    DazuSubmitAnimationEvent(engine::Handle<uikit::RectTransform> targetTransform, bool isDevicePlayer,
        std::optional<ruvo::RollCategory> rollCategory = std::nullopt, int rollCellId = -1, bool isTutorial = false);
    // Where the dice fly to.
    engine::Handle<uikit::RectTransform> TargetTransform;
    bool IsDevicePlayer = false;
    std::optional<ruvo::RollCategory> RollCategory;
    // -1 when no cell id was given.
    int RollCellId = -1;
    bool IsTutorial = false;
};

// The device player's dice view or the tutorial toggled a die (a sound cue).
struct DieHeldEvent : SharedGameboardEvent<DieHeldEvent> { };

// The board menu: its chat, help and score-tips buttons; the menu opening at a screen position, closing, and
// being asked to open (the score-tips prompt).
struct GameboardButtonClickEvent : SharedGameboardEvent<GameboardButtonClickEvent> { };
struct GameboardMenuOpenedEvent {
    bool IsTutorial = false;
    uikit::Vector2 TargetPosition;
};
struct GameboardMenuClosedEvent { };
// Asks the open board menu to close (a tap beside it).
struct CloseGameBoardMenuEvent { };
struct GameboardOpenMenuEvent { };
// A gameboard skin was equipped; the cells of every board redraw.
struct GameboardSkinChangedEvent { };

// Roll sound cues.
struct BonusRollAudioEvent : SharedGameboardEvent<BonusRollAudioEvent> { };
struct DazuRollFirstEvent : SharedGameboardEvent<DazuRollFirstEvent> { };
struct DazuRollFewEvent : SharedGameboardEvent<DazuRollFewEvent> { };
struct DazuRollManyEvent : SharedGameboardEvent<DazuRollManyEvent> { };

struct AllDazuEnabledEvent : SharedGameboardEvent<AllDazuEnabledEvent> { };
struct ForfeitGameEvent : SharedGameboardEvent<ForfeitGameEvent> { };
struct GameboardBackNavigationEvent : SharedGameboardEvent<GameboardBackNavigationEvent> { };
struct HighScoreThresholdEvent : SharedGameboardEvent<HighScoreThresholdEvent> { };
struct MediumScoreThresholdEvent : SharedGameboardEvent<MediumScoreThresholdEvent> { };
struct ScoreBelowThresholdsEvent : SharedGameboardEvent<ScoreBelowThresholdsEvent> { };
// Raised by the threshold animation for 20 to 29 points.
struct LowerScoreThresholdEvent : SharedGameboardEvent<LowerScoreThresholdEvent> { };

struct FirstQuintaraRolledEvent {
    bool IsTutorial = false;
};
struct ExtraQuintaraRolledEvent {
    bool IsTutorial = false;
};
// The dice animation finished the roll of one die of a five of a kind.
struct QuintaraDieRollEndedEvent {
    int index = 0;
    bool IsTutorial = false;
};

struct NewDevicePlayerRollEvent {
    NewDevicePlayerRollEvent(ruvo::TurnData turnData, bool isTripleReplayAvailable)
        : TurnData(std::move(turnData))
        , IsTripleReplayAvailable(isTripleReplayAvailable)
    { }
    // A copy of the turn: its rolls are shared with the board.
    ruvo::TurnData TurnData;
    bool IsTripleReplayAvailable = false;
};

// The first announcement of a device-player roll.
struct PreDevicePlayerRollEvent : NewDevicePlayerRollEvent {
    PreDevicePlayerRollEvent(ruvo::TurnData turnData, bool isTripleReplayAvailable, bool willPlayQuintaraAnim)
        : NewDevicePlayerRollEvent(std::move(turnData), isTripleReplayAvailable)
        , WillPlayQuintaraAnim(willPlayQuintaraAnim)
    { }
    bool WillPlayQuintaraAnim = false;
};

// Raised after PreDevicePlayerRollEvent, for the screens.
struct PostPreDevicePlayerRollEvent : NewDevicePlayerRollEvent {
    PostPreDevicePlayerRollEvent(ruvo::TurnData turnData, bool isTripleReplayAvailable, bool willPlayQuintaraAnim)
        : NewDevicePlayerRollEvent(std::move(turnData), isTripleReplayAvailable)
        , WillPlayQuintaraAnim(willPlayQuintaraAnim)
    { }
    bool WillPlayQuintaraAnim = false;
};

// A roll of the device player in a game that tracks its dice-queue positions (the board raises it after each
// roll). The seen and burned positions are derived once, when the event is made: every current position is seen
// when there is no comparable previous roll (the first roll of a turn, or a previous roll of another length);
// otherwise each die whose position changed adds its new position to the seen and its old one to the burned list.
// Without current positions both lists stay none.
struct TrackDevicePlayerRollEvent {
    TrackDevicePlayerRollEvent() = default;
    TrackDevicePlayerRollEvent(std::string gameId, ruvo::TurnData turnData, int turnCount,
        std::optional<std::vector<std::int32_t>> currentRollIndices,
        std::optional<std::vector<std::int32_t>> previousRollIndices, ruvo::GameType gameType, GameEventType eventType);

    // The board's event id.
    std::string GameId;
    ruvo::TurnData TurnData;
    int TurnCount = 0;
    std::optional<std::vector<std::int32_t>> CurrentRollIndices;
    std::optional<std::vector<std::int32_t>> PreviousRollIndices;
    ruvo::GameType GameType = ruvo::GameType::None;
    GameEventType EventType = GameEventType::None;
    std::optional<std::vector<std::int32_t>> SeenIndices;
    std::optional<std::vector<std::int32_t>> BurnedIndices;

    // The roll within the turn, from 0.
    int RollCount() const;

private:
    void SetTrackingIndices();
};

struct SelectedGameboardCellChangedEvent {
    std::string GameId;
    std::optional<int> CellId;
    std::optional<ruvo::RollCategory> RollCategory;
    // -1 when nothing is pending.
    int PendingScore = -1;
    bool IsTutorial = false;
    bool IsFakeTurn = false;
};

struct GameboardRefreshEvent {
    std::string GameId;
    GameDataUpdateContext UpdateContext = GameDataUpdateContext::Unknown;
    bool IsTutorial = false;
};

// A submission starts or ends: one shared instance each, whose game id is overwritten before each raise.
struct TurnSubmitStartEvent {
    std::string GameId;
    static const TurnSubmitStartEvent& GetInstance(std::string gameId)
    {
        static TurnSubmitStartEvent instance;
        instance.GameId = std::move(gameId);
        return instance;
    }
};
struct TurnSubmitEndEvent {
    std::string GameId;
    static const TurnSubmitEndEvent& GetInstance(std::string gameId)
    {
        static TurnSubmitEndEvent instance;
        instance.GameId = std::move(gameId);
        return instance;
    }
};

// The end of every submit attempt: true when the turn was handed to a submitter.
struct TurnSubmitResultEvent {
    bool IsSuccess = false;
    std::string GameId;
};

// The device player's turn has been played and accepted; raised by the turn submitters.
struct PlayedTurnEvent {
    std::string GameId;
    int TurnNumber = 0;
    bool IsLocalGame = false;
    bool IsWinning = false;
    std::shared_ptr<ClientPlayerData> PlayerDto;
    std::int32_t OpponentUserId = 0;
    int DevicePlayerScore = 0;
    bool HasQuintaraBonus = false;
    bool IsUpperCell = false;
    bool IsTutorial = false;
    ruvo::GameType GameType = ruvo::GameType::None;
    GameEventType EventType = GameEventType::None;
    int CellId = 0;
    bool GameModeGameOver = false;
    bool UsedBonusRoll = false;
};

struct FreshStartEvent { };

// The screens: a die of the scored roll reached the score sheet.
struct PlayerDieMovedtoScoreboardEvent {
    std::string GameId;
    std::optional<ruvo::RollCategory> RollCategory;
    int RollCellId = -1;
    bool IsTutorial = false;
    int DieIndex = 0;
    bool IsUnknownDie = false; // raised by a flight that knows no die (the whirlpool flight)
    // A flight that knows no die is neither the roll's first nor its last.
    bool IsFirstDie() const { return !IsUnknownDie && DieIndex == 0; }
    bool IsLastDazu() const { return !IsUnknownDie && DieIndex == 4; }
};

// The upper section of the device player grew by a scored left-column cell.
struct BonusSectionIncreaseEvent {
    bool IsTutorial = false;
    bool IsDevicePlayer = true;
    std::int64_t InitialPoints = 0;
    std::int64_t FinalPoints = 0;
    int PointsForBonus = 0;
    int Index = 0;
};

// A player reached the upper-section bonus.
struct BonusAttainedEvent {
    bool IsDevicePlayer = true;
    bool IsTutorial = false;
};

// The weekly challenge's goal was reached, or one of its milestone rewards arrived (the weekly
// challenge raises them): the featured item or the prize box, the reward tier and the context.
struct WeeklyChallengeGoalEarnedEvent {
    std::string FeaturedItemCommodityKey;
    std::string RewardTier;
    std::string Context = "WeeklyChallenge";
};
struct WeeklyChallengeRewardReceivedEvent {
    std::shared_ptr<PrizeBoxDto> PrizeBox;
    std::string RewardTier;
    std::string Context = "WeeklyChallenge";
};
// The board asks for the weekly-challenge overlay of that event: at once before the first roll of a
// turn, otherwise once the turn is handed over or the player leaves the board.
struct ShowWeeklyChallengeGoalEarnedEvent {
    WeeklyChallengeGoalEarnedEvent Event;
};
struct ShowWeeklyChallengeRewardReceivedEvent {
    WeeklyChallengeRewardReceivedEvent Event;
};

// A screen showed a popup (a level-up overlay) while the device player's turn was in progress.
struct PopupShownDuringTurnEvent { };

// A cell of a puzzle board was chosen: the ice animations start over.
struct ResetIceBlockAnimationStateOnCellSelected {
    std::optional<int> CellId;
};

// The count-up sound of a big score.
struct ScoreboardCountupAudioEvent : SharedGameboardEvent<ScoreboardCountupAudioEvent> { };

// ---- turn submission: the submitters' events and those of the screens they hear

// A turn the server refused (analytics reports it).
struct UnableToSubmitTurnEvent {
    std::string GameId;
    int TurnNumber = 0;
    ruvo::GameType GameType = ruvo::GameType::None;
    GameEventType EventType = GameEventType::None;
    std::int32_t ErrorCode = 0;

    // The event type's text, or the game type's name for a game of no event.
    std::string EventTypeAsString() const;
};

// A do-over: just before a successful one is applied, after it, and when its request failed.
struct PreTripleReplayUsedEvent : SharedGameboardEvent<PreTripleReplayUsedEvent> { };
struct TripleReplayUsedEvent : SharedGameboardEvent<TripleReplayUsedEvent> { };
struct TripleReplayFailedEvent : SharedGameboardEvent<TripleReplayFailedEvent> { };

// The player leaves the dynamic gameboard screen (raised once per departure, before the stack changes).
struct DynamicGameboardBackNavigateEvent : SharedGameboardEvent<DynamicGameboardBackNavigateEvent> { };

// A wagering game was forfeited while the main menu is on top; the wagering manager handles it.
struct ForfeitedPvpWageringGameEvent {
    std::shared_ptr<ruvo::GameDto> GameDto;
};

// Pass-and-play: the board's cells lock while a turn is handed over and unlock for the next player.
struct LocalTurnLockEvent {
    bool LockActive = false;
};
// The submit sound of a pass-and-play turn.
struct LocalScoreSubmitAudioEvent : SharedGameboardEvent<LocalScoreSubmitAudioEvent> { };
// The board shows a player's new total.
struct ScoreChangedEvent {
    bool IsDevicePlayer = true;
    std::int64_t Score = 0;
    bool Animate = false;
    bool IsTutorial = false;
    std::int64_t ScoreIncrease = 0;
};
// The board shows the next player's scores without counting them up (made anew for each raise).
struct ResetPlayersScoresEvent { };
struct DazuFinishedRollingEvent : SharedGameboardEvent<DazuFinishedRollingEvent> { };
// The screens: the scoreboard's spin after a scored turn, and the score count-up, have finished.
struct ScoreboardSpinAnimationFinishedEvent : SharedGameboardEvent<ScoreboardSpinAnimationFinishedEvent> { };
struct PlayerScoreCountUpFinishedEvent : SharedGameboardEvent<PlayerScoreCountUpFinishedEvent> { };

} // namespace ruvo

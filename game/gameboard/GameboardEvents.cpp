/*
 * Gives a few gameboard events their behaviour beyond storing arguments. Building one event can
 * raise a second, and building another derives two lists from the positions it was given. Those
 * lists are a snapshot: changing the positions on a finished event does not update them.
 */
#include "game/gameboard/GameboardEvents.h"

#include "core/games/TrackIndicesRequest.h"
#include "game/gameboard/GameEventTypeExtensions.h"
#include "services/core/DomainEvents.h"

#include <algorithm>

namespace ruvo {

DazuSubmitAnimationEvent::DazuSubmitAnimationEvent(engine::Handle<uikit::RectTransform> targetTransform,
    bool isDevicePlayer, std::optional<ruvo::RollCategory> rollCategory, int rollCellId, bool isTutorial)
    : TargetTransform(std::move(targetTransform))
    , IsDevicePlayer(isDevicePlayer)
    , RollCategory(rollCategory)
    , RollCellId(rollCellId)
    , IsTutorial(isTutorial)
{
    // Constructing the event is what raises the cue, before the caller can raise the event itself.
    // Copies use the implicit copy constructor and raise nothing.
    if (isDevicePlayer) {
        DomainEvents::Raise(DazuSubmitAnimationAudioEvent::Instance());
    }
}

TrackDevicePlayerRollEvent::TrackDevicePlayerRollEvent(std::string gameId, ruvo::TurnData turnData, int turnCount,
    std::optional<std::vector<std::int32_t>> currentRollIndices,
    std::optional<std::vector<std::int32_t>> previousRollIndices, ruvo::GameType gameType, GameEventType eventType)
    : GameId(std::move(gameId))
    , TurnData(std::move(turnData))
    , TurnCount(turnCount)
    , CurrentRollIndices(std::move(currentRollIndices))
    , PreviousRollIndices(std::move(previousRollIndices))
    , GameType(gameType)
    , EventType(eventType)
{
    // Reads the members, since the constructor's parameters have already been moved from.
    SetTrackingIndices();
}

void TrackDevicePlayerRollEvent::SetTrackingIndices()
{
    if (!CurrentRollIndices)
        return;
    // The request of the tracking route compares the two rolls the same way.
    TrackIndicesRequest compared;
    // Stays empty without a previous roll, which is distinct from a previous roll of no positions.
    std::optional<std::span<const std::int32_t>> previous;
    if (PreviousRollIndices)
        previous = std::span<const std::int32_t>(*PreviousRollIndices);
    compared.SetIndices(*CurrentRollIndices, previous);
    SeenIndices = std::move(compared.IndicesSeen);
    BurnedIndices = std::move(compared.IndicesBurned);
}

int TrackDevicePlayerRollEvent::RollCount() const
{
    // A sequence of 3 gives 2; a sequence of 0 is held at 0 instead of giving -1.
    return std::max(0, TurnData.CurrentRollSequence() - 1);
}

std::string UnableToSubmitTurnEvent::EventTypeAsString() const
{
    return GameEventTypeExtensions::AsString(EventType, GameType);
}

} // namespace ruvo

/*
 * Counts a cell's score up once when its dice land on it, and otherwise only switches the text
 * between hidden and shown. Three board events, heard from Awake to OnDestroy, drive it: a
 * beginning roll animation shows the text, a transition in without one does the same, and an
 * arriving die starts the tween. The tween's finish callback passes the end on as a domain event.
 * One flag limits the count to a single run until it is cleared, and another holds Setup back
 * until Init.
 */
#include "features/gameboard/DevicePlayerScoreAnimationAdapter.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace ruvo::ui {

void DevicePlayerScoreAnimationAdapter::Register(engine::TypeRegistry& registry)
{
    using A = DevicePlayerScoreAnimationAdapter;
    // A repeated call returns here, so the type is defined only once per registry.
    if (registry.Find(typeid(A)))
        return;
    registry.Define<A, engine::Reflectable>("DevicePlayerScoreAnimationAdapter")
        .Creatable()
        .Property("IsTutorial", &A::IsTutorial, &A::SetIsTutorial)
        .Property("PlayerScore", &A::PlayerScore, &A::SetPlayerScore)
        .Property("IsPlayerLastMove", &A::IsPlayerLastMove);
}

void DevicePlayerScoreAnimationAdapter::Awake()
{
    _tweeningText = GetComponent<TweeningIntOverRichText>();
    _text = GetComponent<uikit::Text>();
    // The callback holds a handle rather than the bare pointer, so a tween that finishes after
    // this component is gone reports nothing.
    if (_tweeningText)
        _tweeningText->OnFinishCallback = [handle = engine::Handle<DevicePlayerScoreAnimationAdapter>(this)] {
            if (auto* self = handle.Get())
                self->OnFinishedCounting();
        };
    _hasAnimated = false;
    _handlers.Listen<PlayerDieMovedtoScoreboardEvent>(
        [this](const PlayerDieMovedtoScoreboardEvent& arrived) { OnPlayerDieMoved(arrived); });
    _handlers.Listen<BeginDevicePlayerRollAnimationEvent>(
        [this](const BeginDevicePlayerRollAnimationEvent&) { Setup(std::nullopt); });
    // This path sets the alpha directly, so it shows the text even before Init, unlike Setup.
    _handlers.Listen<OnGameboardWillTransitionInEvent>([this](const OnGameboardWillTransitionInEvent& event) {
        if (!event.WillAnimateDevicePlayerRoll)
            SetTextAlpha(1);
    });
}

void DevicePlayerScoreAnimationAdapter::OnEnable()
{
    _hasAnimated = false;
}

void DevicePlayerScoreAnimationAdapter::OnDestroy()
{
    _handlers.Clear();
}

void DevicePlayerScoreAnimationAdapter::Init(ruvo::RollCategory category, std::optional<int> cellId)
{
    _rollCategory = category;
    _rollCellId = cellId;
    _isInitialized = true;
}

void DevicePlayerScoreAnimationAdapter::Init(ruvo::RollCategory category)
{
    _rollCategory = category;
    _isInitialized = true;
}

// After this, Setup leaves the alpha as it is until one of the Init calls runs again.
void DevicePlayerScoreAnimationAdapter::Reset()
{
    _hasAnimated = false;
    _isInitialized = false;
}

void DevicePlayerScoreAnimationAdapter::Setup(std::optional<ruvo::RollCategory> category)
{
    // For a cell of Ones, Setup(Ones) gives alpha 0, while Setup(Twos) and Setup(nullopt) both
    // give 1.
    if (_isInitialized)
        SetTextAlpha(category && *category == _rollCategory ? 0 : 1);
}

bool DevicePlayerScoreAnimationAdapter::IsPlayerLastMove() const
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    // Without a gameboard service or an open board the answer is false.
    const auto board = service ? service->CurrentGameboard() : nullptr;
    return board && board->DevicePlayerLastRollCategory() == _rollCategory && !board->IsPlayerTurn();
}

void DevicePlayerScoreAnimationAdapter::OnPlayerDieMoved(const PlayerDieMovedtoScoreboardEvent& arrived)
{
    if (arrived.IsTutorial != _isTutorial || arrived.RollCategory != _rollCategory || _hasAnimated)
        return;
    // A cell with an id counts only for arrivals at that id; one with its category alone (the fixed-layout boards
    // report no cell id) counts for the category, as the tutorial's cells do.
    if (!_isTutorial && _rollCellId && *_rollCellId != arrived.RollCellId)
        return;
    if (_tweeningText) {
        // The text may still be at alpha 0 from Setup, so it is shown before the count starts.
        SetTextAlpha(1);
        _tweeningText->ResetTween();
        _tweeningText->SetCurrentValue(0);
        // The score is read at the moment of arrival, so PlayerScore must be set by then: a score
        // of 25 counts from 0 to 25.
        _tweeningText->SetTargetValue(_playerScore);
        _tweeningText->StartTween();
    }
    // Set even when there is no tween, so later dice of the roll are ignored either way.
    _hasAnimated = true;
}

void DevicePlayerScoreAnimationAdapter::OnFinishedCounting()
{
    // A cell that has no id reports 0 in its place.
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent(_isTutorial, _rollCategory, _rollCellId.value_or(0)));
    if (_isTutorial)
        DomainEvents::Raise(ScoreBelowThresholdsEvent::Instance());
}

void DevicePlayerScoreAnimationAdapter::SetTextAlpha(float alpha)
{
    if (!_text)
        return;
    // Only the alpha is replaced, so the text keeps its own red, green and blue.
    auto color = _text->GetColor();
    color.A = alpha;
    _text->SetColor(color);
}

} // namespace ruvo::ui

/*
 * Places the tip bubbles from one shared event. Each tip looks up its own rect in Awake, then
 * listens for ToolTipsDisplayedEvent, keeps the events of its own type, remembers the raw anchor
 * and sets pivot and position. The location setter works the other way round: on Start it sends
 * its rect up through its ancestors.
 */
#include "features/gameboard/ScoreTips.h"

#include "features/gameboard/GameboardScreenEvents.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/TransformExtensions.h"

#include <string>

namespace ruvo::ui {

void ScoreTip::Register(engine::TypeRegistry& registry)
{
    registry.Define<ScoreTip, engine::Reflectable>("ScoreTip").Creatable();
}

void ScoreTip::Awake()
{
    _rectTransform = GetComponent<uikit::RectTransform>();
    _handlers.Listen<ToolTipsDisplayedEvent>(
        [this](const ToolTipsDisplayedEvent& event) { OnToolTipsDisplayed(event); });
}

void ScoreTip::OnToolTipsDisplayed(const ToolTipsDisplayedEvent& event)
{
    // A repeated event for the same anchor stops here, before the above or below choice is stored,
    // so flag and anchor stay a pair.
    if (event.TipType != ToolTipsDisplayedEvent::ScoreTip || event.TargetPosition == _targetPosition)
        return;
    _displayAboveTarget = event.DisplayAboveTarget;
    _targetPosition = event.TargetPosition;
    SetPosition();
}

void ScoreTip::SetPosition()
{
    if (!_rectTransform)
        return;
    _rectTransform->SetPivot({PivotX, _displayAboveTarget ? 0.0F : 1.0F});
    TransformExtensions::SetWorldPosition(*_rectTransform, _targetPosition);
}

void GameboardTip::Register(engine::TypeRegistry& registry)
{
    registry.Define<GameboardTip, engine::Reflectable>("GameboardTip").Creatable();
}

void GameboardTip::Awake()
{
    _rectTransform = GetComponent<uikit::RectTransform>();
    _handlers.Listen<ToolTipsDisplayedEvent>([this](const ToolTipsDisplayedEvent& event) {
        const bool ours = event.TipType == ToolTipsDisplayedEvent::BingoBonusTip
            || event.TipType == ToolTipsDisplayedEvent::SolitaireTip;
        if (!ours || event.TargetPosition == _targetPosition)
            return;
        // Stored without the adjustments, so that the next event's anchor is compared like with
        // like.
        _targetPosition = event.TargetPosition;
        SetPosition(event);
    });
}

void GameboardTip::SetPosition(const ToolTipsDisplayedEvent& event)
{
    if (!_rectTransform)
        return;
    _rectTransform->SetPivot(event.Pivot);
    // With an anchor at X 100 and an adjustment of -20 the tip goes to X 80; Z is passed on
    // unchanged.
    TransformExtensions::SetWorldPosition(*_rectTransform,
        {_targetPosition.X + event.XCoordinateAdjustment, _targetPosition.Y + event.YCoordinateAdjustment,
            _targetPosition.Z});
}

void ScoreTipTargetLocationSetter::Register(engine::TypeRegistry& registry)
{
    registry.Define<ScoreTipTargetLocationSetter, engine::Reflectable>("ScoreTipTargetLocationSetter")
        .Creatable()
        .Setting("_isDevicePlayerScore", &ScoreTipTargetLocationSetter::_isDevicePlayerScore);
}

void ScoreTipTargetLocationSetter::Start()
{
    auto* rect = GetComponent<uikit::RectTransform>();
    auto* parent = GetGameObject().Parent();
    const char* message = _isDevicePlayerScore ? "SetDevicePlayerScoreLocation" : "SetOpponentScoreLocation";
    // The count of receivers decides about the error below; an object without a parent counts as
    // 0.
    const auto received = parent ? engine::SendMessageUpwards(*parent, message, engine::Value(rect)) : 0;
    // Only the device player's score needs a receiver; an opponent's message that nobody takes
    // passes without a log entry.
    if (_isDevicePlayerScore && received == 0)
        engine::Console::LogError(std::string("ScoreTipTargetLocationSetter: nothing above receives ") + message);
}

} // namespace ruvo::ui

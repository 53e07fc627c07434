/*
 * Shows one item's explanation in a bubble at the item and scrolls the list when the bubble would
 * be cut off. An item's trigger turns its data and its transform's position into an event on the
 * domain bus. An enabled view model receives it, sets the show flag, moves its own rectangle,
 * compares it with the viewport and then updates the texts. Scrolling is only requested, by a
 * trigger raised upwards, and needs the scroll view that the list hands over after Start has asked
 * for it.
 */
#include "ui/overlays/SilhouetteTooltip.h"

#include "services/core/DomainEvents.h"
#include "ui/bindings/ForwardingBindings.h"
#include "ui/overlays/OverlayPlacement.h"
#include "ui/widgets/MoveScrollRectData.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

void SilhouetteTooltipViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<SilhouetteTooltipViewModel, ViewModel>("SilhouetteTooltipViewModel")
        .Creatable()
        .Property("Title", &SilhouetteTooltipViewModel::Title, &SilhouetteTooltipViewModel::SetTitle)
        .Property("Icon", &SilhouetteTooltipViewModel::Icon, &SilhouetteTooltipViewModel::SetIcon)
        .Property("Description", &SilhouetteTooltipViewModel::Description, &SilhouetteTooltipViewModel::SetDescription)
        .Property(
            "RewardPoints", &SilhouetteTooltipViewModel::RewardPoints, &SilhouetteTooltipViewModel::SetRewardPoints)
        .Property("ShouldShowSilhouetteTooltip", &SilhouetteTooltipViewModel::ShouldShowSilhouetteTooltip,
            &SilhouetteTooltipViewModel::SetShouldShowSilhouetteTooltip)
        .Method("GetScrollRect", &SilhouetteTooltipViewModel::GetScrollRect);
}

void SilhouetteTooltipViewModel::SetTitle(std::string title)
{
    // The new value is stored before it is announced, so a listener that reads the property back
    // gets the new one; the other setters keep this order too.
    if (title == _title)
        return;
    _title = std::move(title);
    RaisePropertyChanged("Title", _title);
}

void SilhouetteTooltipViewModel::SetIcon(std::shared_ptr<uikit::Sprite> icon)
{
    // Compares the pointers, so another sprite object with the same picture counts as a change.
    if (icon == _icon)
        return;
    _icon = std::move(icon);
    RaisePropertyChanged("Icon", engine::Value::Boxed(_icon));
}

void SilhouetteTooltipViewModel::SetDescription(std::string description)
{
    if (description == _description)
        return;
    _description = std::move(description);
    RaisePropertyChanged("Description", _description);
}

void SilhouetteTooltipViewModel::SetRewardPoints(std::int32_t points)
{
    if (points == _rewardPoints)
        return;
    _rewardPoints = points;
    RaisePropertyChanged("RewardPoints", points);
}

void SilhouetteTooltipViewModel::SetShouldShowSilhouetteTooltip(bool show)
{
    if (show == _shouldShowSilhouetteTooltip)
        return;
    _shouldShowSilhouetteTooltip = show;
    RaisePropertyChanged("ShouldShowSilhouetteTooltip", show);
}

// Stores the scroll view rather than returning one. Until it is called the bubble is still placed
// at the item, but no scrolling is requested.
void SilhouetteTooltipViewModel::GetScrollRect(uikit::ScrollRect* scrollRect)
{
    _scrollRect = scrollRect;
}

void SilhouetteTooltipViewModel::Start()
{
    ViewModel::Start();
    // The payload is the wanted component type, which tells the answering binding what to send
    // back through GetScrollRect.
    RaiseTriggerUpwards(TooltipScrollRect, ComponentTypeValue<uikit::ScrollRect>());
    _currentRectTransform = GetComponent<uikit::RectTransform>();
    // Measured once, here: a bubble 200 high gives an offset of 12. A later change of height does
    // not alter it.
    if (auto* rect = _currentRectTransform.Get())
        _tooltipDownOffset = TooltipPercentageDownOffset * rect->GetRect().Height;
}

void SilhouetteTooltipViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // Only while enabled, so that a hidden list's tooltip ignores the items of other lists.
    _sendItemInfoToSilhouetteTooltip = DomainEvents::RegisterDomainEventHandler<SendItemInfoToSilhouetteTooltip>(
        [this](const SendItemInfoToSilhouetteTooltip& info) { SetTooltipData(info); });
}

void SilhouetteTooltipViewModel::OnDisable()
{
    ViewModel::OnDisable();
    if (_sendItemInfoToSilhouetteTooltip)
        DomainEvents::UnregisterDomainEventHandler<SendItemInfoToSilhouetteTooltip>(*_sendItemInfoToSilhouetteTooltip);
    // Dropping the handler lets the next OnEnable register a new one and keeps a repeated disable
    // from unregistering twice.
    _sendItemInfoToSilhouetteTooltip.reset();
}

void SilhouetteTooltipViewModel::SetTooltipData(const SendItemInfoToSilhouetteTooltip& info)
{
    // A hide request stops after the flag, so the bubble keeps its last place and texts.
    SetShouldShowSilhouetteTooltip(info.ShouldShowSilhouetteTooltip);
    if (!info.ShouldShowSilhouetteTooltip)
        return;
    CheckIfTooltipIsOutOfViewport(info.WorldPosition);
    SetTitle(info.Title);
    SetIcon(info.Icon);
    SetDescription(info.Description);
    SetRewardPoints(info.RewardPoints);
}

void SilhouetteTooltipViewModel::CheckIfTooltipIsOutOfViewport(engine::Vector3 worldPosition)
{
    auto* rect = _currentRectTransform.Get();
    if (!rect)
        return;
    PlaceAtWorldPosition(*rect, worldPosition);
    auto* scrollRect = _scrollRect.Get();
    if (!scrollRect)
        return;
    // A scroll view without a viewport of its own clips to its own rectangle.
    auto* viewport
        = scrollRect->Viewport.Get() ? scrollRect->Viewport.Get() : scrollRect->GetComponent<uikit::RectTransform>();
    if (!viewport)
        return;
    const float y = viewport->InverseTransformPoint(worldPosition).Y;
    const float h = rect->GetRect().Height;
    // The part of the bubble below its pivot. With height 200 and pivot 0 it is 0, so the bubble
    // reaches from y to y + 200.
    const float b = h * rect->Pivot().Y;
    const float top = y + (h - b);
    const float bottom = y - b;
    const auto area = viewport->GetRect();
    // Works in the viewport's coordinates, with the origin between its edges, so the difference of
    // absolute values is the distance past the edge. With edges at -850 and 850, an item at 750
    // puts the top at 950, an overflow of 100. An item at -900 is 50 too low, and the offset of 12
    // makes that 62.
    if (area.YMax() < top)
        MoveScrollViewToSeeWholeTooltip(std::abs(top) - std::abs(area.YMax()), true);
    else if (area.YMin() > bottom)
        MoveScrollViewToSeeWholeTooltip(std::abs(bottom) - std::abs(area.YMin()) + _tooltipDownOffset, false);
}

void SilhouetteTooltipViewModel::MoveScrollViewToSeeWholeTooltip(float overflow, bool up)
{
    auto* scrollRect = _scrollRect.Get();
    auto* content = scrollRect ? scrollRect->Content.Get() : nullptr;
    const float height = content ? content->GetRect().Height : 0;
    // The step is a share of the content's height: 100 of 4000 is 0.025, which moves 0.5 to 0.525.
    // Content without height gives a step of 0, and the request then names the current position.
    const float fraction = height > 0 ? std::clamp(overflow / height, 0.0f, 1.0f) : 0.0f;
    const auto now = scrollRect->NormalizedPosition();
    MoveScrollRectData move;
    move.TargetNormalizedPosition = {now.X, now.Y + (up ? fraction : -fraction)};
    move.ScrollDuration = MoveToTooltipDuration;
    RaiseTriggerUpwards(MoveScrollRectByTooltip, engine::Value::Boxed(std::move(move)));
}

void SilhouetteTooltipTrigger::Register(engine::TypeRegistry& registry)
{
    registry.Define<SilhouetteTooltipTrigger, TriggerBinding>("SilhouetteTooltipTrigger").Creatable();
}

void SilhouetteTooltipTrigger::OnTriggerRaised(const engine::Value& data)
{
    const auto* item = data.TryGet<SilhouetteTooltipTriggerData>();
    // Data of another type is ignored, and no event is sent.
    if (!item)
        return;
    const auto* transform = uikit::Transform::Of(GetGameObject());
    SendItemInfoToSilhouetteTooltip info;
    info.WorldPosition = transform ? transform->Position() : engine::Vector3 {0, 0, 0};
    info.Title = item->Title;
    info.Icon = item->Icon;
    info.Description = item->Description;
    info.RewardPoints = item->RewardPoints;
    info.ShouldShowSilhouetteTooltip = item->ShouldShowSilhouetteTooltip;
    // The event goes out on the bus to the view models listening at that moment, not to a chosen
    // one.
    DomainEvents::Raise(info);
}

} // namespace ruvo::ui

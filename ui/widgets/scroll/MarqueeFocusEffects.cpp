/*
 * Maps a page's horizontal offset from its marquee to a value between two limits and writes that
 * value to an alpha, a sorting order or a scale. Start finds the marquee; each LateUpdate then
 * measures the offset, has CalculateLerpValue store the value and calls the subclass's
 * ApplyLerpValueFunction to write it out. The last applied offset is kept, so a resting page is
 * not written again. CarouselItem stands apart: it keeps no last offset and sets its rotation in
 * every late update in which both its rectangles are there.
 */
#include "ui/widgets/scroll/MarqueeFocusEffects.h"

#include "platform/engine/GameObject.h"
#include "ui/widgets/scroll/Marquee.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

namespace {

// Also takes a falling range: from 0 to -300, v = -150 gives -150 / -300 = 0.5. Equal ends give 0
// instead of a division by zero.
float InverseLerp(float a, float b, float v)
{
    return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

template<class T> auto DefineEffect(engine::TypeRegistry& registry, const char* name)
{
    return registry.Define<T, MarqueeLerpOnFocusedItem>(name).Creatable();
}

} // namespace

void MarqueeLerpOnFocusedItem::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(MarqueeLerpOnFocusedItem)))
        return;
    // The base has pure virtual methods and cannot be instantiated, so unlike the effects below it
    // is not marked Creatable.
    registry.Define<MarqueeLerpOnFocusedItem, engine::Reflectable>("MarqueeLerpOnFocusedItem")
        .Setting("_marqueeItemTransform", &MarqueeLerpOnFocusedItem::_marqueeItemTransform)
        .Setting("_defaultValue", &MarqueeLerpOnFocusedItem::_defaultValue)
        .Setting("_lowerLimit", &MarqueeLerpOnFocusedItem::_lowerLimit)
        .Setting("_upperLimit", &MarqueeLerpOnFocusedItem::_upperLimit)
        .Setting("_minDistance", &MarqueeLerpOnFocusedItem::_minDistance)
        .Setting("_maxDistance", &MarqueeLerpOnFocusedItem::_maxDistance)
        .Setting("_reverseValue", &MarqueeLerpOnFocusedItem::_reverseValue)
        .Setting("_useAnimationCurve", &MarqueeLerpOnFocusedItem::_useAnimationCurve);
    DefineEffect<MarqueeLerpCanvasGroupAlphaOnFocusedItem>(registry, "MarqueeLerpCanvasGroupAlphaOnFocusedItem")
        .Setting("_canvasGroup", &MarqueeLerpCanvasGroupAlphaOnFocusedItem::_canvasGroup);
    DefineEffect<MarqueeLerpCanvasSortOrderOnFocusedItem>(registry, "MarqueeLerpCanvasSortOrderOnFocusedItem")
        .Setting("_canvas", &MarqueeLerpCanvasSortOrderOnFocusedItem::_canvas)
        .Setting("_minSortingLayer", &MarqueeLerpCanvasSortOrderOnFocusedItem::_minSortingLayer)
        .Setting("_maxSortingLayer", &MarqueeLerpCanvasSortOrderOnFocusedItem::_maxSortingLayer);
    DefineEffect<MarqueeLerpScaleOnFocusedItem>(registry, "MarqueeLerpScaleOnFocusedItem");
    if (!registry.Find(typeid(CarouselItem)))
        registry.Define<CarouselItem, engine::Reflectable>("CarouselItem").Creatable();
}

void MarqueeLerpOnFocusedItem::Start()
{
    if (Marquee* marquee = GetComponentInParent<Marquee>(true))
        _marqueeTransform = uikit::RectTransform::Of(marquee->GetGameObject());
}

void MarqueeLerpOnFocusedItem::LateUpdate()
{
    const uikit::RectTransform* marquee = _marqueeTransform.Get();
    if (!marquee)
        return;
    const uikit::Transform* measured = _marqueeItemTransform.Get();
    if (!measured)
        measured = uikit::Transform::Of(GetGameObject());
    if (!measured)
        return;
    const float x = measured->Position().X - marquee->Position().X;
    // The stored offset starts at infinity, so the first measured one always differs and is
    // applied. It is updated only after applying, so a page whose target was missing is still
    // written once the target appears, even if it has not moved. A setting changed while the page
    // rests shows only after its next move.
    if (!NullChecksPassed() || x == _previousXPosition)
        return;
    CalculateLerpValue(x);
    ApplyLerpValueFunction();
    _previousXPosition = x;
}

void MarqueeLerpOnFocusedItem::CalculateLerpValue(float currentXPosition)
{
    // With the default limits both directions give the upper limit on the centre: t is 1
    // unreversed, and 1 - 1 = 0 reversed. Just beside the centre an unreversed value drops towards
    // the lower limit: 3 of 300 units give t = 0.01.
    float t = _reverseValue ? _upperLimit - _defaultValue : _defaultValue;
    if (currentXPosition < FocusedItemXPosition)
        t = InverseLerp(-_minDistance, -_maxDistance, currentXPosition);
    else if (currentXPosition > FocusedItemXPosition)
        t = InverseLerp(_minDistance, _maxDistance, currentXPosition);
    if (_useAnimationCurve && _animationCurve)
        t = _animationCurve->Evaluate(t);
    _lerpValue = _reverseValue ? Lerp(_upperLimit, _lowerLimit, t) : Lerp(_lowerLimit, _upperLimit, t);
}

void MarqueeLerpCanvasGroupAlphaOnFocusedItem::ApplyLerpValueFunction()
{
    _canvasGroup->Alpha = LerpValue();
}

void MarqueeLerpCanvasSortOrderOnFocusedItem::ApplyLerpValueFunction()
{
    // Lerp clamps its factor, so a value outside 0 to 1 still lands on one of the two orders,
    // which may also be given in falling order.
    const float order = Lerp(static_cast<float>(_minSortingLayer), static_cast<float>(_maxSortingLayer), LerpValue());
    _canvas->SortingOrder = static_cast<int>(std::nearbyint(order));
}

void MarqueeLerpScaleOnFocusedItem::ApplyLerpValueFunction()
{
    if (uikit::Transform* transform = uikit::Transform::Of(GetGameObject()))
        transform->SetLocalScale({LerpValue(), LerpValue(), 1});
}

void CarouselItem::Start()
{
    itemRectTransform = uikit::RectTransform::Of(GetGameObject());
    engine::GameObject* parent = GetGameObject().Parent();
    engine::GameObject* lens = parent ? parent->Parent() : nullptr;
    lensRectTransform = lens ? uikit::RectTransform::Of(*lens) : nullptr;
}

void CarouselItem::LateUpdate()
{
    uikit::RectTransform* item = itemRectTransform.Get();
    const uikit::RectTransform* lens = lensRectTransform.Get();
    if (!item || !lens)
        return;
    const auto itemCorners = item->GetWorldCorners();
    const auto lensCorners = lens->GetWorldCorners();
    const float itemCentre = (itemCorners[0].X + itemCorners[2].X) / 2;
    const float lensCentre = (lensCorners[0].X + lensCorners[2].X) / 2;
    // An offset of 50 turns the page by 25 degrees; 200 would give 100 and is held at 88, short of
    // the 90 at which the page would stand edge-on.
    const float angle = std::clamp((itemCentre - lensCentre) * 0.5f, -MaxAngle, MaxAngle);
    item->SetLocalEulerAngles({0, angle, 0});
}

} // namespace ruvo::ui

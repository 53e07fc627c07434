#include "ui/widgets/layout/LayoutElements.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/framework/bindings/Comparison.h"

#include <algorithm>
#include <cstddef>

namespace ruvo::ui {

namespace {
float DeltaTime(const engine::Component& component)
{
    return static_cast<float>(component.GetWorld().GetTime().DeltaTime());
}

int SiblingIndex(const uikit::Transform& transform)
{
    return static_cast<int>(transform.GetGameObject().GetSiblingIndex());
}
} // namespace

// --- LayoutElementModel ---

LayoutElementModel::LayoutElementModel(float minWidth, float minHeight, float prefWidth, float prefHeight,
    float flexWidth, float flexHeight, bool shouldUseMinValue, bool shouldUsePreferredValue)
    : FlexibleWidth(flexWidth)
    , FlexibleHeight(flexHeight)
    , ShouldUseMinValue(shouldUseMinValue)
    , ShouldUsePreferredValue(shouldUsePreferredValue)
{
    if (shouldUseMinValue) {
        MinWidth = minWidth;
        MinHeight = minHeight;
    }
    if (shouldUsePreferredValue) {
        PreferredWidth = prefWidth;
        PreferredHeight = prefHeight;
    }
}

void LayoutElementModel::ApplyTo(uikit::LayoutElement* layoutElement) const
{
    if (!layoutElement)
        return;
    if (ShouldUseMinValue) {
        layoutElement->MinWidthValue = MinWidth;
        layoutElement->MinHeightValue = MinHeight;
    }
    if (ShouldUsePreferredValue) {
        layoutElement->PreferredWidthValue = PreferredWidth;
        layoutElement->PreferredHeightValue = PreferredHeight;
    }
    layoutElement->FlexibleWidthValue = FlexibleWidth;
    layoutElement->FlexibleHeightValue = FlexibleHeight;
}

// --- OneShotLayout ---

void OneShotLayout::OnEnable()
{
    StartOneShotCoroutineIfDirty();
}

void OneShotLayout::StartOneShotCoroutineIfDirty()
{
    if (_isDirty)
        StartCoroutine(SettleLayout());
}

engine::Routine OneShotLayout::SettleLayout()
{
    co_await engine::WaitForNextFrame {};
    std::vector<uikit::LayoutGroup*> groups = GetComponents<uikit::LayoutGroup>();
    for (uikit::LayoutGroup* below : GetComponentsInChildren<uikit::LayoutGroup>())
        if (std::find(groups.begin(), groups.end(), below) == groups.end())
            groups.push_back(below);
    for (uikit::LayoutGroup* group : groups) {
        if (group->Enabled()) {
            const bool known = std::any_of(_disabledGroups.begin(), _disabledGroups.end(),
                [group](const auto& handle) { return handle.Get() == group; });
            if (!known)
                _disabledGroups.emplace_back(group);
        }
        group->SetEnabled(false);
    }
    _isDirty = false;
}

void OneShotLayout::ResetForPoolingUse()
{
    _isDirty = true;
    for (const auto& handle : _disabledGroups)
        if (uikit::LayoutGroup* group = handle.Get())
            group->SetEnabled(true);
}

// --- layout element bindings ---

void LayoutElementBindingBase::Awake()
{
    PropertyBinding::Awake();
    _layoutElement = GetComponent<uikit::LayoutElement>();
}

void LayoutElementBindingBase::Start()
{
    if (!_layoutElement) {
        engine::Console::LogWarning(
            BindingClassName(*this) + ": Binding has no layout element component to operate on - will be ignored");
        return;
    }
    PropertyBinding::Start();
}

void LayoutElementBinding::ReceiveValue(const engine::Value& value)
{
    if (const auto* model = value.TryGet<LayoutElementModel>())
        model->ApplyTo(Element());
}

void LayoutElementIgnoreToggleBinding::ReceiveValue(const engine::Value& value)
{
    const bool* ignore = value.TryGet<bool>();
    if (uikit::LayoutElement* element = Element(); element && ignore)
        element->IgnoreLayout = *ignore;
}

void LayoutElementToggleBinding::ReceiveValue(const engine::Value& value)
{
    if (const bool* flag = value.TryGet<bool>())
        (*flag ? _trueValue : _falseValue).ApplyTo(Element());
}

// --- LayoutElementPreferredHeightAdjuster ---

void LayoutElementPreferredHeightAdjuster::Awake()
{
    _layoutElement = GetComponent<uikit::LayoutElement>();
}

void LayoutElementPreferredHeightAdjuster::SetPreferredHeight(
    float targetHeight, float duration, std::function<void()> heighAdjustedCallback)
{
    StartCoroutine(Adjust(targetHeight, duration, std::move(heighAdjustedCallback)));
}

engine::Routine LayoutElementPreferredHeightAdjuster::Adjust(
    float targetHeight, float duration, std::function<void()> callback)
{
    uikit::LayoutElement* element = _layoutElement.Get();
    if (!element)
        co_return;
    const float initial = element->PreferredHeightValue;
    const float range = targetHeight - initial;
    float elapsed = 0;
    if (targetHeight != initial) {
        while (elapsed < duration) {
            elapsed = std::min(duration, elapsed + DeltaTime(*this));
            if (uikit::LayoutElement* alive = _layoutElement.Get())
                alive->PreferredHeightValue = initial + range * elapsed / duration;
            co_await engine::WaitForNextFrame {};
        }
    }
    if (uikit::LayoutElement* alive = _layoutElement.Get())
        alive->PreferredHeightValue = targetHeight;
    if (callback)
        callback();
}

// --- LayoutGroupPaddingBinding ---

void LayoutGroupPaddingBinding::Start()
{
    _group = GetComponent<uikit::HorizontalOrVerticalLayoutGroup>();
    if (!_group) {
        engine::Console::LogWarning(BindingClassName(*this) + ": no vertical or horizontal layout group is attached to "
            + GetGameObject().Name() + "; the component destroys itself");
        engine::Destroy(this);
        return;
    }
    PropertyBinding::Start();
}

void LayoutGroupPaddingBinding::ReceiveValue(const engine::Value& value)
{
    const auto* padding = value.TryGet<LayoutGroupPaddingData>();
    uikit::HorizontalOrVerticalLayoutGroup* group = _group.Get();
    if (!padding || !group)
        return;
    if (padding->Top)
        group->Padding.Top = *padding->Top;
    if (padding->Bottom)
        group->Padding.Bottom = *padding->Bottom;
    if (padding->Left)
        group->Padding.Left = *padding->Left;
    if (padding->Right)
        group->Padding.Right = *padding->Right;
}

// --- LayoutGroupSpacingAdjuster ---

void LayoutGroupSpacingAdjuster::Awake()
{
    _layoutGroup = GetComponent<uikit::HorizontalOrVerticalLayoutGroup>();
}

void LayoutGroupSpacingAdjuster::Start()
{
    StartCoroutine(WaitForChildren());
}

engine::Routine LayoutGroupSpacingAdjuster::WaitForChildren()
{
    co_await engine::WaitUntil([this] { return GetGameObject().ChildCount() > 0; });
    UpdateSpacings();
}

void LayoutGroupSpacingAdjuster::UpdateSpacings()
{
    uikit::HorizontalOrVerticalLayoutGroup* group = _layoutGroup.Get();
    if (!group)
        return;
    const int count = static_cast<int>(GetGameObject().ChildCount());
    const auto match = std::find_if(_layoutGroupsSpacings.begin(), _layoutGroupsSpacings.end(),
        [count](const Spacing& entry) { return entry.childCount == count; });
    if (match != _layoutGroupsSpacings.end())
        group->Spacing = match->spacingAmount;
}

// --- ForceLayoutHeight ---

void ForceLayoutHeight::LateUpdate()
{
    const uikit::VerticalLayoutGroup* column = layout.Get();
    uikit::RectTransform* rect = rectTransform.Get();
    if (!column || !rect)
        return;
    const float preferred = column->PreferredHeight();
    if (rect->SizeDelta().Y != preferred)
        rect->SetSizeDelta({rect->SizeDelta().X, preferred + additionalHeight});
}

// --- MaintainRelativeOrdering ---

void MaintainRelativeOrdering::Start()
{
    if (const uikit::Transform* reference = _relativeTo.Get())
        _offset = static_cast<int>(GetGameObject().GetSiblingIndex()) - SiblingIndex(*reference);
}

void MaintainRelativeOrdering::LateUpdate()
{
    const uikit::Transform* reference = _relativeTo.Get();
    engine::GameObject& self = GetGameObject();
    if (!reference || reference->GetGameObject().Parent() != self.Parent())
        return;
    auto moveTo = [&self](int index) { self.SetSiblingIndex(static_cast<std::size_t>(std::max(0, index))); };
    if (static_cast<int>(self.GetSiblingIndex()) - SiblingIndex(*reference) != _offset)
        moveTo(SiblingIndex(*reference) + _offset);
    if (_relativeToAdditional.empty())
        return;
    int base = SiblingIndex(*reference);
    for (const auto& handle : _relativeToAdditional) {
        const uikit::Transform* other = handle.Get();
        if (!other || other->GetGameObject().Parent() != self.Parent())
            continue;
        base = _offset < 1 ? std::min(base, SiblingIndex(*other)) : std::max(base, SiblingIndex(*other));
    }
    if (static_cast<int>(self.GetSiblingIndex()) - base != _offset)
        moveTo(base + _offset);
}

// --- DependentExpandingRectTransform ---

void DependentExpandingRectTransform::Start()
{
    _rect = uikit::RectTransform::Of(GetGameObject());
    _previousValues.assign(_transformsToFit.size(), {0, 0});
}

void DependentExpandingRectTransform::Update()
{
    const bool horizontal = _expansionType != ExpansionTypes::Vertical;
    const bool vertical = _expansionType != ExpansionTypes::Horizontal;
    for (std::size_t i = 0; i < _transformsToFit.size() && i < _previousValues.size(); ++i) {
        const uikit::RectTransform* fitted = _transformsToFit[i].Get();
        if (!fitted)
            continue;
        const uikit::Vector2 size = fitted->GetRect().Size();
        if (horizontal && size.X != _previousValues[i].X)
            UpdateBounds();
        else if (vertical && size.Y != _previousValues[i].Y)
            UpdateBounds();
        _previousValues[i] = size;
    }
}

void DependentExpandingRectTransform::UpdateBounds()
{
    uikit::RectTransform* own = _rect.Get();
    if (!own)
        return;
    uikit::Vector2 sum {0, 0};
    for (const auto& handle : _transformsToFit)
        if (const uikit::RectTransform* fitted = handle.Get()) {
            sum.X += fitted->GetRect().Width;
            sum.Y += fitted->GetRect().Height;
        }
    if (_expansionType != ExpansionTypes::Vertical)
        own->SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Horizontal, sum.X);
    if (_expansionType != ExpansionTypes::Horizontal)
        own->SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Vertical, sum.Y);
}

// --- registration ---

void LayoutElementTypes::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(OneShotLayout)))
        return;
    registry.Define<OneShotLayout, engine::Reflectable>("OneShotLayout").Creatable();
    registry.Define<LayoutElementBinding, PropertyBinding>("LayoutElementBinding").Creatable();
    registry.Define<LayoutElementIgnoreToggleBinding, PropertyBinding>("LayoutElementIgnoreToggleBinding").Creatable();
    registry.Define<LayoutElementToggleBinding, PropertyBinding>("LayoutElementToggleBinding").Creatable();
    registry.Define<LayoutElementPreferredHeightAdjuster, engine::Reflectable>("LayoutElementPreferredHeightAdjuster")
        .Creatable();
    registry.Define<LayoutGroupPaddingBinding, PropertyBinding>("LayoutGroupPaddingBinding").Creatable();
    registry.Define<LayoutGroupSpacingAdjuster, engine::Reflectable>("LayoutGroupSpacingAdjuster")
        .Creatable()
        .Method("UpdateSpacings", &LayoutGroupSpacingAdjuster::UpdateSpacings);
    registry.Define<ForceLayoutHeight, engine::Reflectable>("ForceLayoutHeight")
        .Creatable()
        .Setting("layout", &ForceLayoutHeight::layout)
        .Setting("rectTransform", &ForceLayoutHeight::rectTransform)
        .Setting("additionalHeight", &ForceLayoutHeight::additionalHeight);
    registry.Define<MaintainRelativeOrdering, engine::Reflectable>("MaintainRelativeOrdering")
        .Creatable()
        .Setting("_relativeTo", &MaintainRelativeOrdering::_relativeTo);
    registry.Define<DependentExpandingRectTransform, engine::Reflectable>("DependentExpandingRectTransform")
        .Creatable();
}

} // namespace ruvo::ui

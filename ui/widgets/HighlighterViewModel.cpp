/*
 * Shades the screen around a target by anchoring eight panels to the edges of a hole. Highlight
 * stores the target and margin, shows the object, colours the panels and lays them out; LateUpdate
 * repeats the layout whenever the target's position differs from the last one stored. LayoutPanels
 * measures target and canvas by their world corners, and HoleFor turns these into the fractions
 * that become anchors. Clear drops the target, which also stops the following, and starts the
 * transition out.
 */
#include "ui/widgets/HighlighterViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace ruvo::ui {

namespace {

// The outermost canvas above the target (the target's own included).
uikit::Canvas* OutermostCanvas(const uikit::RectTransform& target)
{
    // Each canvas met on the way up replaces the one before, so the one nearest the root wins.
    // Without any the result is null, and LayoutPanels leaves the panels as they were.
    uikit::Canvas* outermost = nullptr;
    for (auto* object = &target.GetGameObject(); object; object = object->Parent())
        if (auto* canvas = object->GetComponent<uikit::Canvas>())
            outermost = canvas;
    return outermost;
}

} // namespace

void HighlighterViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<HighlighterViewModel, ViewModel>("HighlighterViewModel").Creatable();
}

void HighlighterViewModel::Awake()
{
    ViewModel::Awake();
    // The shared_ptr shares ownership with an empty one, so it points at this object without ever
    // deleting it. The locator therefore doesn't keep the highlighter alive, and OnDestroy has to
    // take the entry out.
    CommonServiceFactory::Register<HighlighterViewModel>(
        std::shared_ptr<HighlighterViewModel>(std::shared_ptr<void>(), this));
    GetGameObject().SetActive(false);
}

void HighlighterViewModel::OnDestroy()
{
    // The entry is removed only if it is this object, so that another highlighter registered in
    // the meantime stays reachable.
    if (CommonServiceFactory::GetServiceIfExists<HighlighterViewModel>() == this)
        CommonServiceFactory::Unregister<HighlighterViewModel>();
    ViewModel::OnDestroy();
}

void HighlighterViewModel::Highlight(uikit::RectTransform* target)
{
    Highlight(target, DefaultShadeColor, 0);
}

void HighlighterViewModel::Highlight(uikit::RectTransform* target, engine::Color shadeColor, float margin)
{
    if (target == _currentTarget.Get())
        return;
    _currentTarget = engine::Handle<uikit::RectTransform>(target);
    _currentMargin = margin;
    // Forgets the previous target's position; a new target standing at the very same point would
    // otherwise look unmoved to LateUpdate.
    _currentTargetPos.reset();
    GetGameObject().SetActive(true);
    // The panels' pictures are found at first use: a scene sets the panels after the highlighter wakes.
    for (std::size_t i = 0; i < PanelCount; ++i)
        if (auto* panel = _panels[i].Get(); panel && !_panelImages[i])
            _panelImages[i] = engine::Handle<uikit::Image>(panel->GetGameObject().GetComponent<uikit::Image>());
    for (auto& image : _panelImages)
        if (auto* panel = image.Get())
            panel->SetColor(shadeColor);
    LayoutPanels();
}

void HighlighterViewModel::Clear()
{
    _currentTarget = nullptr;
    _currentTargetPos.reset();
    if (GetGameObject().ActiveInHierarchy())
        TransitionOut(false);
}

HighlighterViewModel::Hole HighlighterViewModel::HoleFor(engine::Vector3 canvasMin, engine::Vector3 canvasMax,
    engine::Vector3 targetMin, engine::Vector3 targetMax, float margin)
{
    // A canvas without area would mean dividing by zero. The hole returned instead is empty and
    // lies at the lower left corner, so the third panel spans (0, 0) to (1, 1) and the other seven
    // have no area.
    const float width = canvasMax.X - canvasMin.X, height = canvasMax.Y - canvasMin.Y;
    if (width <= 0 || height <= 0)
        return {{0, 0}, {0, 0}};
    const float t0x = targetMin.X - canvasMin.X, t0y = targetMin.Y - canvasMin.Y;
    const float t1x = targetMax.X - canvasMin.X, t1y = targetMax.Y - canvasMin.Y;
    // For a canvas from X 10 to 210, a target from 60 to 110 and a margin of 5, this gives (50 -
    // 5) / 200 = 0.225 and (100 + 5) / 200 = 0.525. The fractions are not clamped to 0..1.
    return {{(t0x - margin) / width, (t0y - margin) / height}, {(t1x + margin) / width, (t1y + margin) / height}};
}

void HighlighterViewModel::LayoutPanels()
{
    auto* target = _currentTarget.Get();
    if (!target)
        return;
    auto* canvas = OutermostCanvas(*target);
    auto* canvasRect = canvas ? uikit::RectTransform::Of(canvas->GetGameObject()) : nullptr;
    if (!canvasRect)
        return;
    const auto canvasCorners = canvasRect->GetWorldCorners();
    const auto targetCorners = target->GetWorldCorners();
    // Corners run bottom left, top left, top right, bottom right.
    const auto hole = HoleFor(canvasCorners[0], canvasCorners[2], targetCorners[0], targetCorners[2], _currentMargin);
    const auto lo = hole.Lo, hi = hole.Hi;
    // Min and max anchor of each panel, in the order of _panels: three above the hole, two beside
    // it, three below. Neighbours share the same lo and hi values, so they meet without gap or
    // overlap. Anchors are fractions of the panel's parent, which must therefore cover the same
    // area as the outermost canvas.
    const std::array<std::array<engine::Vector2, 2>, PanelCount> anchors {{
        {{{0, hi.Y}, {lo.X, 1}}},
        {{{lo.X, hi.Y}, {hi.X, 1}}},
        {{{hi.X, hi.Y}, {1, 1}}},
        {{{0, lo.Y}, {lo.X, hi.Y}}},
        {{{hi.X, lo.Y}, {1, hi.Y}}},
        {{{0, 0}, {lo.X, lo.Y}}},
        {{{lo.X, 0}, {hi.X, lo.Y}}},
        {{{hi.X, 0}, {1, lo.Y}}},
    }};
    for (std::size_t i = 0; i < PanelCount; ++i) {
        auto* panel = _panels[i].Get();
        if (!panel)
            continue;
        panel->SetAnchorMin(anchors[i][0]);
        panel->SetAnchorMax(anchors[i][1]);
        // Zero offsets put the panel's edges exactly on its anchors, whatever size it had in the
        // scene.
        panel->SetOffsetMin({0, 0});
        panel->SetOffsetMax({0, 0});
    }
}

void HighlighterViewModel::LateUpdate()
{
    auto* target = _currentTarget.Get();
    if (!target)
        return;
    const auto position = target->Position();
    // An empty stored position counts as moved, so the first late update after Highlight lays out
    // again.
    if (_currentTargetPos && *_currentTargetPos == position)
        return;
    LayoutPanels();
    _currentTargetPos = position;
}

} // namespace ruvo::ui

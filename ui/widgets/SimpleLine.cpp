/*
 * Draws straight lines between two transforms as three strokes a pixel apart, after the camera has
 * rendered. A renderer registers itself as a service, measures how much world height one screen
 * pixel covers and calls Render on the lines in its list. A line joins that list when it is
 * enabled or its owning screen starts to come in, and leaves it when it is disabled or the screen
 * starts to go out. The renderer registers a frame after its Start, so a line enabled earlier
 * polls until it is there.
 */
#include "ui/widgets/SimpleLine.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/startup/RootCanvasInfoService.h"
#include "ui/framework/startup/ScreenManager.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

namespace {

constexpr float FadeSmoothTime = 0.4f;
// In alpha per second. It is far above what a range of 0 to 1 needs, so the smoothing time sets
// the pace.
constexpr float FadeMaxSpeed = 100;
// The smoothing only nears its target (towards 0 it stalls on the smallest float above it): within a thousandth,
// which no byte of colour shows, the fade is done and lands on its end.
constexpr float FadeDone = 0.001f;

float FrameTime(const engine::Component& component)
{
    return static_cast<float>(component.GetWorld().GetTime().DeltaTime());
}

// Null until a renderer has registered and again once it is destroyed, so callers ask anew each
// time and check.
SimpleLineRenderer* Renderer()
{
    return CommonServiceFactory::GetServiceIfExists<SimpleLineRenderer>();
}

} // namespace

// --- SimpleLineRenderer ---

void SimpleLineRenderer::Start()
{
    StartCoroutine(RegisterNextFrame());
}

engine::Routine SimpleLineRenderer::RegisterNextFrame()
{
    // A frame later, so that the root canvas has been laid out at the screen's size.
    co_await engine::WaitForNextFrame();
    ComputerParameters();
    // The handler holds a handle and not a bare pointer, so an event that arrives after the
    // component has gone does nothing.
    engine::Handle<SimpleLineRenderer> self(this);
    _onLayout = DomainEvents::RegisterDomainEventHandler<shell::ScreenLayoutChangedEvent>([self](const auto&) {
        if (auto* live = self.Get())
            live->ComputerParameters();
    });
    // The locator does not own a component: the slot is cleared again when this one goes.
    CommonServiceFactory::Register<SimpleLineRenderer>(
        std::shared_ptr<SimpleLineRenderer>(this, [](SimpleLineRenderer*) {}));
    _registered = true;
}

void SimpleLineRenderer::OnDestroy()
{
    // The handler and the locator's slot would otherwise name a renderer that is gone.
    if (_onLayout)
        DomainEvents::UnregisterDomainEventHandler<shell::ScreenLayoutChangedEvent>(*_onLayout);
    _onLayout.reset();
    // Another renderer may have taken the slot meanwhile, and its registration must stay.
    if (_registered && Renderer() == this)
        CommonServiceFactory::Unregister<SimpleLineRenderer>();
    _registered = false;
}

std::size_t SimpleLineRenderer::LineCount() const
{
    return _lines.size();
}

// Enabling and the screen's transition in can both add the same line; a second entry would draw it
// twice per frame.
void SimpleLineRenderer::AddLine(SimpleLine& line)
{
    const bool held = std::any_of(_lines.begin(), _lines.end(), [&](const auto& h) { return h.Get() == &line; });
    if (!held)
        _lines.emplace_back(&line);
}

// Also clears out handles whose line is gone, which OnPostRender merely skips. Removing a line
// that is not held changes nothing.
void SimpleLineRenderer::RemoveLine(SimpleLine& line)
{
    std::erase_if(_lines, [&](const auto& h) { return h.Get() == &line || !h.Get(); });
}

void SimpleLineRenderer::ComputerParameters()
{
    auto* info = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    uikit::Canvas* canvas = info ? info->RootCanvas() : nullptr;
    uikit::RectTransform* rect = canvas ? uikit::RectTransform::Of(canvas->GetGameObject()) : nullptr;
    const int height = uikit::Screen::Height();
    if (!rect || height <= 0)
        return; // nothing to measure: the last value stays
    const auto corners = rect->GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
    // Opposite corners give the canvas height in world units: corners at Y -5 and 5 on a screen
    // 1000 pixels high give 0.01 per pixel.
    _worldYPerPixel = std::fabs(corners[2].Y - corners[0].Y) / static_cast<float>(height);
}

void SimpleLineRenderer::OnPostRender(uikit::Camera& /*camera*/, uikit::PostRenderLines& lines)
{
    for (const auto& handle : _lines)
        if (const SimpleLine* line = handle.Get())
            line->Render(_worldYPerPixel, lines);
}

// --- SimpleLine ---

void SimpleLine::OnEnable()
{
    if (SimpleLineRenderer* renderer = Renderer())
        renderer->AddLine(*this);
    else if (!_waitForRenderer.IsRunning())
        _waitForRenderer = StartCoroutine(AddWhenRendererExists());
    // The subscriptions last until OnDestroy, through any disabling, so enabling again must not
    // add a second pair. If no owner was found, the next enable searches again.
    if (_owningViewModel || _subscribedTo)
        return;
    FindOwningViewModel();
    if (ViewModel* owner = _owningViewModel.Get()) {
        engine::Handle<SimpleLine> self(this);
        _inToken = owner->WillTransitionIn.Subscribe([self] {
            if (auto* live = self.Get())
                live->OnWillTransitionIn();
        });
        _outToken = owner->WillTransitionOut.Subscribe([self] {
            if (auto* live = self.Get())
                live->OnWillTransitionOut();
        });
        _subscribedTo = _owningViewModel;
    }
}

engine::Routine SimpleLine::AddWhenRendererExists()
{
    while (!Renderer())
        co_await engine::WaitForNextFrame();
    // Checked after the wait, because adding a line that was disabled meanwhile would undo what
    // OnDisable did.
    if (IsActiveAndEnabled())
        Renderer()->AddLine(*this);
}

// Climbs from the parent and takes the nearest object that has both a ViewModel and a Segue. The
// root canvas ends the search and is not examined itself; without one the climb goes to the top.
void SimpleLine::FindOwningViewModel()
{
    auto* info = CommonServiceFactory::GetServiceIfExists<shell::RootCanvasInfoService>();
    const engine::GameObject* root = info && info->RootCanvas() ? &info->RootCanvas()->GetGameObject() : nullptr;
    for (engine::GameObject* up = GetGameObject().Parent(); up && up != root; up = up->Parent()) {
        auto* viewModel = up->GetComponent<ViewModel>();
        if (viewModel && up->GetComponent<Segue>()) {
            _owningViewModel = viewModel;
            return;
        }
    }
}

void SimpleLine::OnDisable()
{
    if (SimpleLineRenderer* renderer = Renderer())
        renderer->RemoveLine(*this);
}

void SimpleLine::OnDestroy()
{
    if (ViewModel* owner = _subscribedTo.Get()) {
        owner->WillTransitionIn.Unsubscribe(_inToken);
        owner->WillTransitionOut.Unsubscribe(_outToken);
    }
    _subscribedTo = nullptr;
}

void SimpleLine::OnWillTransitionIn()
{
    if (SimpleLineRenderer* renderer = Renderer())
        renderer->AddLine(*this);
}

void SimpleLine::OnWillTransitionOut()
{
    if (SimpleLineRenderer* renderer = Renderer())
        renderer->RemoveLine(*this);
}

// A line with an owner is drawn only while that owner is visible and enabled; one without an owner
// has no such condition.
void SimpleLine::Render(float worldYPerPixel, uikit::PostRenderLines& lines) const
{
    if (const ViewModel* owner = _owningViewModel.Get(); owner && (!owner->IsVisible() || !owner->IsActiveAndEnabled()))
        return;
    const uikit::Transform* start = _start.Get();
    const uikit::Transform* end = _end.Get();
    if (!start || !end)
        return;
    const uikit::Vector3 from = start->Position();
    const uikit::Vector3 to = end->Position();
    auto stroke = [&](const std::shared_ptr<uikit::Material>& material, float dy) {
        if (material)
            lines.DrawLine({from.X, from.Y + dy, from.Z}, {to.X, to.Y + dy, to.Z}, material);
    };
    // With 0.01 per pixel, a point at Y 2 is stroked at 1.99, 2 and 2.01. A stroke without a
    // material is left out.
    stroke(_lineMaterialBottom, -worldYPerPixel);
    stroke(_lineMaterialMiddle, 0);
    stroke(_lineMaterialTop, worldYPerPixel);
}

// Writes the stored colour with its alpha replaced, so CaptureColours has to run first for the
// red, green and blue to be the material's own. The material itself is changed, and with it
// everything else drawn with it.
void SimpleLine::SetAlpha(float alpha)
{
    auto apply = [alpha](const std::shared_ptr<uikit::Material>& material, uikit::Color& stored) {
        if (!material)
            return;
        stored.A = alpha;
        material->SetColor("_Color", stored);
    };
    apply(_lineMaterialTop, _topColor);
    apply(_lineMaterialMiddle, _middleColor);
    apply(_lineMaterialBottom, _bottomColor);
}

void SimpleLine::CaptureColours()
{
    auto colour = [](const std::shared_ptr<uikit::Material>& material) {
        return material ? material->GetColor("_Color") : uikit::Color {0, 0, 0, 1};
    };
    _topColor = colour(_lineMaterialTop);
    _middleColor = colour(_lineMaterialMiddle);
    _bottomColor = colour(_lineMaterialBottom);
}

engine::Routine SimpleLine::FadeInWithParent()
{
    // Holds the fade back until the owner's transition is over; an owner that is missing or goes
    // away ends the wait.
    while (const ViewModel* owner = _owningViewModel.Get()) {
        if (!owner->IsTransitioning())
            break;
        co_await engine::WaitForNextFrame();
    }
    CaptureColours();
    // The velocity is carried from frame to frame by SmoothDamp, so it must live outside the loop.
    float alpha = 0, velocity = 0;
    while (alpha < 1 - FadeDone) {
        alpha = engine::SmoothDamp(alpha, 1.0f, velocity, FadeSmoothTime, FrameTime(*this), FadeMaxSpeed);
        SetAlpha(alpha);
        co_await engine::WaitForNextFrame();
    }
    SetAlpha(1);
}

engine::Routine SimpleLine::FadeOutWithParent()
{
    CaptureColours();
    // Starts from full alpha whatever the line shows at the moment, and unlike the fade in does
    // not wait for the owner's transition.
    float alpha = 1, velocity = 0;
    while (alpha > FadeDone) {
        alpha = engine::SmoothDamp(alpha, 0.0f, velocity, FadeSmoothTime, FrameTime(*this), FadeMaxSpeed);
        SetAlpha(alpha);
        co_await engine::WaitForNextFrame();
    }
    // The loop stops at or just below 0.001, so the exact end is set here.
    SetAlpha(0);
}

} // namespace ruvo::ui

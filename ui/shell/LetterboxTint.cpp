/*
 * Turns navigation and theme events into a colour fade of the two letterbox bars. The different
 * events all end in TintFrom, which decides whether a screen may tint, reads its declared colours
 * and replaces any running fade with a new one. The filter list, kept by its own event, is
 * consulted there. LetterboxColorBinding works on the other side: it only changes the declared
 * colours, which reach the bars at the next tint.
 */
#include "ui/shell/LetterboxTint.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/theming/ThemeEvents.h"
#include "ui/theming/ThemeManager.h"

#include <algorithm>

namespace ruvo::shell {

void LetterBoxTinter::Start()
{
    _onRootView = DomainEvents::RegisterDomainEventHandler<ui::RootViewChangedEvent>(
        [this](const ui::RootViewChangedEvent& event) { OnRootViewChanged(event.NewView); });
    _onTheme = DomainEvents::RegisterDomainEventHandler<ThemeChangedEvent>([this](const ThemeChangedEvent&) {
        if (auto* stack = CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>())
            TintFrom(stack->GetViewModelOnTop());
    });
    // A forced theme names its own screen, so the top of the navigation stack is not asked.
    _onForce = DomainEvents::RegisterDomainEventHandler<ForceThemeChangeEvent>(
        [this](const ForceThemeChangeEvent& event) { TintFrom(event.ForcedViewModel); });
    _onFilter = DomainEvents::RegisterDomainEventHandler<FilterViewModelOnThemeChangeEvent>(
        [this](const FilterViewModelOnThemeChangeEvent& event) {
            if (!event.ViewModel)
                return;
            const auto found = std::find_if(_filteredVMs.begin(), _filteredVMs.end(),
                [&](const engine::Handle<ui::ViewModel>& held) { return held.Get() == event.ViewModel; });
            // A screen is listed at most once, so a single RemoveFilter undoes any number of
            // AddFilter events for it.
            if (event.Type == FilterViewModelOnThemeChangeEvent::AddFilter && found == _filteredVMs.end())
                _filteredVMs.emplace_back(event.ViewModel);
            else if (event.Type == FilterViewModelOnThemeChangeEvent::RemoveFilter && found != _filteredVMs.end())
                _filteredVMs.erase(found);
        });
    // The first colours are set at once, without a fade. Any theme other than Veo takes the pem
    // colours.
    if (_header && _footer) {
        const bool veo = ThemeManager::CurrentTheme() == Theme::Veo;
        _header->SetColor(veo ? _veoHeaderStartColor : _pemHeaderStartColor);
        _footer->SetColor(veo ? _veoFooterStartColor : _pemFooterStartColor);
    }
}

void LetterBoxTinter::OnDestroy()
{
    if (_onRootView)
        DomainEvents::UnregisterDomainEventHandler<ui::RootViewChangedEvent>(*_onRootView);
    if (_onTheme)
        DomainEvents::UnregisterDomainEventHandler<ThemeChangedEvent>(*_onTheme);
    if (_onForce)
        DomainEvents::UnregisterDomainEventHandler<ForceThemeChangeEvent>(*_onForce);
    if (_onFilter)
        DomainEvents::UnregisterDomainEventHandler<FilterViewModelOnThemeChangeEvent>(*_onFilter);
}

void LetterBoxTinter::OnRootViewChanged(ui::ViewModel* newTop)
{
    if (newTop)
        TintFrom(newTop);
}

void LetterBoxTinter::TintFrom(ui::ViewModel* viewModel)
{
    if (!viewModel || !_header || !_footer)
        return;
    // This and the check for declared colours come before the running fade is stopped, so a screen
    // that is ignored lets the previous fade reach its target.
    for (const auto& held : _filteredVMs)
        if (held.Get() == viewModel)
            return;
    auto* colours = viewModel->GetGameObject().GetComponentInChildren<LetterBoxTintColor>(true);
    if (!colours)
        return;
    // Two fades at once would pull the bars towards different colours. The new one goes on from
    // whatever colour the old one had reached.
    if (_fade.IsRunning())
        StopCoroutine(_fade);
    _fade = StartCoroutine(Fade(colours->HeaderTintColor, colours->FooterTintColor));
}

// Each step blends from the current colour, not from the starting one, with a share that grows
// over time. At 60 frames a second and speed 2 the shares are 1/30, 2/30 and so on: a channel
// going from 1 to 0 is at 0.967 after one frame and at 0.902 after two. The target colours are
// copies, so changing a LetterBoxTintColor later does not affect a running fade.
engine::Routine LetterBoxTinter::Fade(engine::Color header, engine::Color footer)
{
    // One step per frame from the next one on; the timer adds up in double precision so that 30 frames of 1/60 s
    // at speed 2 reach 1 exactly. Colours compare as the graphics do (approximately).
    double timer = 0;
    while (_footer && _header && !uikit::ApproximatelyEqual(_footer->GetColor(), footer)) {
        co_await engine::WaitForNextFrame {};
        // The bars may have been destroyed while the routine waited, so they are checked again
        // before use.
        if (!_footer || !_header)
            break;
        timer += GetWorld().GetTime().DeltaTime() * _lerpSpeed;
        const auto t = static_cast<float>(std::clamp(timer, 0.0, 1.0));
        _footer->SetColor(engine::Lerp(_footer->GetColor(), footer, t));
        _header->SetColor(engine::Lerp(_header->GetColor(), header, t));
    }
}

void LetterboxColorBinding::Awake()
{
    _tint = engine::Handle<LetterBoxTintColor>(GetComponent<LetterBoxTintColor>());
}

void LetterboxColorBinding::SetValue(const engine::Value& value)
{
    if (!_tint)
        return;
    const auto* elements = value.AsSequence();
    // The size is tested before the elements are read. One colour, three colours or an element of
    // another type all end in white for both bars.
    if (elements && elements->size() == 2 && (*elements)[0].Is<engine::Color>() && (*elements)[1].Is<engine::Color>()) {
        _tint->HeaderTintColor = (*elements)[0].Get<engine::Color>();
        _tint->FooterTintColor = (*elements)[1].Get<engine::Color>();
        return;
    }
    _tint->HeaderTintColor = {1, 1, 1, 1};
    _tint->FooterTintColor = {1, 1, 1, 1};
}

} // namespace ruvo::shell

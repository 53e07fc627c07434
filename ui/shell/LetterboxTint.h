#pragma once

// LetterBoxTinter gives the bars above and below the safe area (a header and a footer graphic) the colours of
// the screen on top of the navigation stack, fading from the current colours to the new ones. A screen declares
// its bar colours with a LetterBoxTintColor anywhere in its object tree, fixed in the scene or fed from its view
// model by a LetterboxColorBinding. A screen without one leaves the bars as they are; a filtered screen is
// ignored. Each RootViewChangedEvent tints from its new top view, a theme change from the top of the root view
// stack. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/Graphic.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {
struct ThemeChangedEvent;
struct ForceThemeChangeEvent;
struct FilterViewModelOnThemeChangeEvent;
} // namespace ruvo

namespace ruvo::ui {
struct RootViewChangedEvent;
}

namespace ruvo::shell {

class LetterBoxTintColor final : public engine::Component {
public:
    engine::Color HeaderTintColor {1, 1, 1, 1};
    engine::Color FooterTintColor {1, 1, 1, 1};
};

class LetterBoxTinter final : public engine::Component {
public:
    float _lerpSpeed = 2;
    engine::Handle<uikit::Graphic> _header, _footer;
    engine::Color _veoHeaderStartColor {1, 1, 1, 1}, _veoFooterStartColor {1, 1, 1, 1};
    engine::Color _pemHeaderStartColor {1, 1, 1, 1}, _pemFooterStartColor {1, 1, 1, 1};

    void OnRootViewChanged(ui::ViewModel* newTop);
    void TintFrom(ui::ViewModel* viewModel);
    bool IsFading() const { return _fade.IsRunning(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Fade(engine::Color header, engine::Color footer);

    std::vector<engine::Handle<ui::ViewModel>> _filteredVMs;
    engine::Coroutine _fade;
    std::shared_ptr<GenericHandler<ui::RootViewChangedEvent>> _onRootView;
    std::shared_ptr<GenericHandler<ThemeChangedEvent>> _onTheme;
    std::shared_ptr<GenericHandler<ForceThemeChangeEvent>> _onForce;
    std::shared_ptr<GenericHandler<FilterViewModelOnThemeChangeEvent>> _onFilter;
};

// Writes the bound value into the LetterBoxTintColor of its object: two colours set the header and the footer;
// any other value sets both to white.
class LetterboxColorBinding final : public engine::Component {
public:
    void SetValue(const engine::Value& value);

protected:
    void Awake() override;

private:
    engine::Handle<LetterBoxTintColor> _tint;
};

} // namespace ruvo::shell

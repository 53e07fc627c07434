#pragma once

// HighlighterViewModel: a dimming shade over the whole screen with a clear hole around one element. The shade is
// eight panels around the hole (above left, above, above right, left, right, below left, below, below right), laid
// out by their anchors in the normalised space of the outermost canvas above the target, the hole grown by a margin
// in world units on every side. It follows a target that moves (checked in every late update). One per scene that
// has it, registered in the service locator as its own type while it lives; it starts hidden. Main thread.

#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <array>
#include <optional>

namespace ruvo::ui {

class HighlighterViewModel final : public ViewModel {
public:
    static constexpr engine::Color DefaultShadeColor {0, 0, 0, 0.35f};
    static constexpr std::size_t PanelCount = 8;

    std::array<engine::Handle<uikit::RectTransform>, PanelCount> _panels;

    static void Register(engine::TypeRegistry& registry);

    void Highlight(uikit::RectTransform* target);
    // Nothing changes when the target is the current one.
    void Highlight(uikit::RectTransform* target, engine::Color shadeColor, float margin);
    void Clear();

    uikit::RectTransform* CurrentTarget() const { return _currentTarget.Get(); }

    // The hole's normalised corners for a canvas's world corners and a target's, grown by the margin.
    struct Hole {
        engine::Vector2 Lo;
        engine::Vector2 Hi;
    };
    static Hole HoleFor(engine::Vector3 canvasMin, engine::Vector3 canvasMax, engine::Vector3 targetMin,
        engine::Vector3 targetMax, float margin);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void LayoutPanels();

    std::array<engine::Handle<uikit::Image>, PanelCount> _panelImages;
    engine::Handle<uikit::RectTransform> _currentTarget;
    std::optional<engine::Vector3> _currentTargetPos;
    float _currentMargin = 0;
};

} // namespace ruvo::ui

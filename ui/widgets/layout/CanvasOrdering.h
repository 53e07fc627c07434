#pragma once

// Drawing order and canvas state from scenes and view models: CanvasActiveBinding switches the canvas on its object,
// CanvasOrderBinding sets its sorting order, CanvasGroupAlphaBinding fades a canvas group (and, when asked, lets
// pointers through while it is invisible), RenderingOrderShiftTrigger moves canvases forward or back in drawing
// order by the trigger's whole number, ChangeCanvasSortingOrder sets the order for scene wiring,
// SiblingIndexOnEnable moves its object to a sibling place whenever it is switched on, DrivenColor copies a
// master graphic's colour every frame, and StandardCharacterValidator filters typed characters. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/widgets/StringUtilities.h"

#include <string_view>
#include <vector>

namespace ruvo::ui {

// A true value enables the canvas, anything else disables it.
class CanvasActiveBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    engine::Handle<uikit::Canvas> _canvas;
};

// A whole number becomes the canvas's sorting order; other values are ignored.
class CanvasOrderBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    engine::Handle<uikit::Canvas> _canvas;
};

// A number becomes the group's alpha; other values are ignored. With _disableBlockRayCastsWhenInvisible, a group
// that blocked pointers when the binding woke blocks them exactly while it is visible (alpha above the smallest
// positive float). Without a canvas group it warns once and ignores every value.
class CanvasGroupAlphaBinding final : public PropertyBinding {
public:
    bool _disableBlockRayCastsWhenInvisible = false;

    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    engine::Handle<uikit::CanvasGroup> _canvasGroup;
    bool _originalBlockRayCastsValue = false;
};

// Adds the trigger's whole number to the sorting order of the canvas on its object or, with _shouldShiftChildren,
// of every canvas on it and below (inactive ones included) when _shouldShiftCanvasLayers. Raised again it adds
// again; a negative number moves them back. (The engine draws no renderers outside canvases, so the renderer flag
// has nothing to shift.)
class RenderingOrderShiftTrigger final : public TriggerBinding {
public:
    bool _shouldShiftChildren = false;
    bool _shouldShiftCanvasLayers = true;
    bool _shouldShiftRendererLayers = true;

protected:
    void Awake() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    std::vector<engine::Handle<uikit::Canvas>> _canvases;
};

class ChangeCanvasSortingOrder final : public engine::Component, public engine::Reflectable {
public:
    void SetCanvasSortOrder(int order);

protected:
    void Awake() override;

private:
    engine::Handle<uikit::Canvas> _canvas;
};

class SiblingIndexOnEnable final : public engine::Component, public engine::Reflectable {
public:
    int _siblingIndexWhenEnabled = 0;

protected:
    void OnEnable() override;
};

class DrivenColor final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::Graphic> _masterGraphic;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<uikit::Graphic> _targetGraphic;
};

// The rich-text input field's filter of typed characters: a character of CharacterSet is inserted as it is, any
// other is refused (the zero character). The text and caret are not changed.
class StandardCharacterValidator final : public engine::Component, public engine::Reflectable {
public:
    StringUtilities::CharacterSet CharacterSet = StringUtilities::CharacterSet::Simple;

    char32_t Validate(std::string_view text, int pos, char32_t ch) const;
};

struct CanvasOrderingTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui

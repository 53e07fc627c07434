#pragma once

// Drawing order and canvas state from scenes and view models: CanvasActiveBinding switches the canvas on its object,
// CanvasOrderBinding sets its sorting order, CanvasGroupAlphaBinding fades a canvas group (and, when asked, lets
// pointers through while it is invisible), RenderingOrderShiftTrigger moves canvases forward or back in drawing
// order by the trigger's whole number, ChangeCanvasSortingOrder sets the order for scene wiring,
// SiblingIndexOnEnable moves its object to a sibling place whenever it is switched on, DrivenColor copies a
// master graphic's colour every frame, StandardCharacterValidator filters typed characters, RichTextPatcher rebuilds
// queued texts whose meshes went stale, and TexturesDestructor lets go of the pictures of its images when it is
// switched off. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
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

// Adds the trigger's whole number to the sorting order of the canvas and the particle renderer on its object or,
// with _shouldShiftChildren, of every canvas (when _shouldShiftCanvasLayers) and every particle renderer (when
// _shouldShiftRendererLayers) on it and below, inactive ones included. Raised again it adds again; a negative number
// moves them back. Particle systems are the only renderers the engine draws outside canvases.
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
    std::vector<engine::Handle<engine::ParticleSystem>> _renderers;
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

// A repair pass for texts whose meshes went stale: every 0.1 s each queued text that still exists is marked for a
// full rebuild (layout, vertices and material) and the queue is emptied. Found through the service locator while it
// lives.
class RichTextPatcher final : public engine::Component, public engine::Reflectable {
public:
    void RegisterDamagedRichText(uikit::Text& text);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Patch();
    std::vector<engine::Handle<uikit::Text>> _damagedInstances;
};

// Marks an object whose images TexturesDestructor leaves alone (the scenes' "DontDestroyTexture" tag).
class DontDestroyTexture final : public engine::Component, public engine::Reflectable { };

// Frees the pictures a screen downloaded when the screen closes: the images on its object and on the active objects
// below it (gathered before its first frame, without those marked DontDestroyTexture) lose their sprites when it is
// switched off. The sprite and its texture go with their last holder, so a texture that another image or the
// texture cache still holds stays. An image already without a sprite is skipped.
class TexturesDestructor final : public engine::Component, public engine::Reflectable {
public:
    std::size_t GatheredCount() const { return _imagesToDestroy.size(); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    std::vector<engine::Handle<uikit::Image>> _imagesToDestroy;
};

struct CanvasOrderingTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui

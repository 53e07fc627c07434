#pragma once

// Small components around the rich-text element (uikit::Text):
// - WarpableRichText bends its text along a curve: each visible character is lifted by the curve's value at its
//   place across the text (times scaleMultiplierPerCharacter times the character count) and turned to follow the
//   curve's slope, by rewriting the four vertices of the character's quad after the text builds its mesh.
// - RichTextLinkBinding turns the <link="id_N"> tags of the text on its object into calls of view-model methods: the
//   N-th name of _methodNames, looked up on the view models above it (or below the nearest one), answers a tap on
//   the link with the id _idPrefix + N. A tap on a link without a bound method is a warning.
// - The post-processors of localized texts: capitalization (lower, upper, each word's first letter), a prefix, and
//   the removal of a leading text.
// - TextCounterBinding counts the number its text shows towards each new bound value over _tickSeconds (a value
//   arriving while its object is inactive waits until it is enabled); ScrollingRichText scrolls a text sideways
//   without end, a copy of it following on its right.
// - SelectionEventNotifier raises SelectionEvent on the domain-event bus when its element is selected or deselected.
// Main thread.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/viewmodel/Bindings.h"
#include "ui/localization/LocalizedTextPostProcessor.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class WarpableRichText final : public uikit::Text {
public:
    bool enableVertexWarping = true;
    engine::AnimationCurve vertexCurve {{{0, -1, 0, 0}, {0.5F, 0, 0, 0}, {1, -1, 0, 0}}};
    float scaleMultiplierPerCharacter = 1;

protected:
    void Start() override;
    void OnEnable() override;
    void OnPopulateMesh(uikit::VertexHelper& vh) override;

private:
    engine::Routine RebuildNextFrame();
};

class RichTextLinkBinding final : public engine::Component,
                                  public engine::Reflectable,
                                  public IMultipleBinding,
                                  public uikit::IPointerClickHandler {
public:
    std::string _idPrefix = "id_";
    std::vector<std::string> _methodNames;
    bool _routeCommandDown = false;

    // One entry per method name: the view model bound for it, or nullptr.
    std::vector<ViewModel*> Bind(bool seekOnly) override;
    void CheckAndBind();
    bool IsSetupProperly() const { return true; }
    // Calls the method bound at the index: with the arguments as its one argument when there are any, without
    // arguments when it takes none, else with the components of this object that its parameters ask for.
    void Invoke(std::size_t index, const std::vector<engine::Value>& customArguments = {});
    void OnPointerClick(uikit::PointerEventData& data) override;
    // The link's index for an id ("id_1" is 0), when a method is bound for it.
    std::optional<std::size_t> IndexOfLink(const std::string& id) const;
    bool IsInitialized() const { return _initialized; }

protected:
    void Awake() override;

private:
    std::string Context() const;

    engine::Handle<uikit::Text> _label;
    engine::Handle<uikit::Canvas> _canvas;
    engine::Handle<uikit::Camera> _camera;
    bool _initialized = false;
    std::vector<engine::Handle<ViewModel>> _viewModels;
    std::vector<const engine::MethodInfo*> _methodInfos;
    std::vector<std::string> _actionNames;
    std::map<std::string, std::size_t> _idToIndexDict;
};

enum class CapitalizationOptions : std::int32_t { Lowercase = 0, Uppercase = 1, CapitalizeWords = 2 };
const engine::EnumInfo& DescribeEnum(CapitalizationOptions);

class PostProcessCapitalization final : public LocalizedTextPostProcessor, public engine::Reflectable {
public:
    CapitalizationOptions _capitalization = CapitalizationOptions::Lowercase;
    // Letter case by the Unicode character properties, whatever the player's language; an option outside the
    // enumeration logs an error and leaves the text as it is.
    std::string PostProcess(const std::string& text) override;
};

class PostProcessPrepend final : public LocalizedTextPostProcessor, public engine::Reflectable {
public:
    std::string _prependWith;
    std::string PostProcess(const std::string& text) override { return _prependWith + text; }
};

class PostProcessRemoveLeadingText final : public LocalizedTextPostProcessor, public engine::Reflectable {
public:
    std::string _textToRemove;
    std::string PostProcess(const std::string& text) override;
};

class TextCounterBinding final : public PropertyBinding {
public:
    std::string _format;
    bool _countFromZero = false;
    float _tickSeconds = 1;

    // Writes the value into the label: empty for none, else through the format ("N0" means "{0:N0}"; a format with
    // '{', '}' and '0' is used whole), in the current language's number culture.
    void Refresh(const std::optional<std::int32_t>& value);
    bool IsCounting() const { return _counting; }

protected:
    void Start() override;
    void OnEnable() override;
    void ReceiveValue(const engine::Value& value) override;

private:
    void StartCount(std::int32_t target);
    engine::Routine Count(std::int32_t from, std::int32_t target);

    std::int32_t _previousValue = 0;
    engine::Handle<uikit::Text> _text;
    std::optional<engine::Coroutine> _running;
    bool _counting = false;
    std::optional<std::int32_t> _pendingValue;
};

class ScrollingRichText final : public engine::Component, public engine::Reflectable {
public:
    engine::Handle<uikit::Text> _text; // on another object than this component: the copy carries its components
    float scrollSpeed = 1;

    float ScrollPosition() const { return _scrollPosition; }
    uikit::Text* Copy() const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Scroll();

    engine::Handle<uikit::RectTransform> m_textRectTransform;
    engine::Handle<engine::GameObject> m_cloneTextObject;
    float _scrollPosition = 0;
};

enum class SelectionEventType : std::int32_t { Selected = 0, Deselected = 1 };

struct SelectionEvent {
    SelectionEventType selectionEventType = SelectionEventType::Selected;
};

class SelectionEventNotifier final : public engine::Component,
                                     public engine::Reflectable,
                                     public uikit::ISelectHandler,
                                     public uikit::IDeselectHandler {
public:
    void OnSelect(uikit::BaseEventData& data) override;
    void OnDeselect(uikit::BaseEventData& data) override;
};

struct RichTextWidgetTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui

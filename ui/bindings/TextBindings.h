#pragma once

// Bindings that keep the characters of a text element in step with a view-model property. They only receive: the
// value is turned into text (none: empty; a text as it is; other values by their text form, or through `format`),
// cut before `terminator`, truncated to `truncateLength` characters with `truncateSuffix`, and written. View models
// deliver finished, localised texts; text from players or servers arrives as UntrustedText and is escaped, so it can
// never open markup of its own. Failures (a format that does not fit the value) are the base's to log; the element
// then keeps its text.

#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ruvo::ui {

struct ColorTag {
    std::string tag; // the name without angle brackets
    engine::Color color {1, 1, 1, 1};
};

// One update that may fade (FadeText) or change the text at once.
struct FadeTextOptional {
    std::string NewText;
    bool FadeText = false;
    friend bool operator==(const FadeTextOptional&, const FadeTextOptional&) = default;
};

// A request to colour the occurrences of a text in what an element shows.
struct CharactersHighlightRichTextData {
    std::string Occurrence;
    engine::Color Color {1, 1, 1, 1};
    bool CaseSensitive = false;
    friend bool operator==(const CharactersHighlightRichTextData&, const CharactersHighlightRichTextData&) = default;
};

// The rules every text member shares; the members differ in what they find and check.
class TextBindingBase : public PropertyBinding {
public:
    std::string format;
    std::string terminator;
    std::int32_t truncateLength = 0;
    std::string truncateSuffix;

    // A format applied to a value (an array's elements are the arguments {0}, {1} ...); throws on a misfit.
    static std::string FormatString(const std::string& format, const engine::Value& value);

protected:
    // The text the value shows, by the shared rules; expandArrays off makes an array one argument.
    std::string ComposeText(const engine::Value& value, bool expandArrays) const;
};

// A text element that understands markup, with the change check, layout sizing and custom colour tags.
class RichTextBinding : public TextBindingBase {
public:
    bool adjustToLayoutElementWidth = false;
    bool adjustToLayoutElementHeight = false;
    bool enableColorTag = false;
    std::vector<ColorTag> colorTags;

    void ReceiveValue(const engine::Value& value) override;
    void AdjustToLayoutElement();
    // Replaces "<tag>inner</tag>" of every tag in the table by a colour tag of its colour.
    static std::string ApplyColorTags(const std::string& text, const std::vector<ColorTag>& tags);

protected:
    void Awake() override;
    virtual void FindReferences();
    // Writes the text unless the element shows it already (then the layout is left alone).
    void Show(const std::string& text);
    void ApplyColorTagsToElement();

    uikit::Text* text = nullptr;
    uikit::LayoutElement* layoutElement = nullptr;
};

// The plain text member: no change check, no layout, no colour tags; an array is one argument.
class TextBinding : public TextBindingBase {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;
    void Show(const engine::Value& value);

    uikit::Text* _text = nullptr;
};

// Swaps the text through a fade of the object's canvas group: out over _fadeAnimationTime, the new text, then in.
class TextFadeBinding final : public TextBinding {
public:
    float _fadeAnimationTime = 1;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Swap(engine::Value value);
    uikit::CanvasGroup* _canvasGroup = nullptr;
};

class RichTextFadeBinding final : public RichTextBinding {
public:
    float _fadeAnimationTime = 1;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void FindReferences() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Swap(engine::Value value);
    uikit::CanvasGroup* _canvasGroup = nullptr;
};

// Cycles through a sequence of texts, fading the text colour's alpha out and in every _timeBetweenFade seconds.
class DynamicRichTextListBinding final : public PropertyBinding {
public:
    float _timeBetweenFade = 6;
    float _fadeDuration = 1;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Change();
    void SetAlpha(float alpha);
    uikit::Text* _text = nullptr;
    engine::Sequence _texts;
    std::size_t _index = 0;
    float _timer = 0;
};

// A count, or _maxCount followed by "+"; the parent's layout stays off until the first count.
class BadgeCountBinding final : public PropertyBinding {
public:
    std::int32_t _maxCount = 99;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Awake() override;

private:
    uikit::Text* _text = nullptr;
    engine::Handle<uikit::LayoutGroup> _layoutGroup;
    engine::Handle<uikit::ContentSizeFitter> _fitter;
};

// Colours every occurrence of a search text in what the element shows.
class RichTextHighlightBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
    static std::string Highlight(const std::string& text, const CharactersHighlightRichTextData& data);

protected:
    void Start() override;

private:
    uikit::Text* _text = nullptr;
};

} // namespace ruvo::ui

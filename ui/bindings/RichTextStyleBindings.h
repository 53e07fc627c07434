#pragma once

// Bindings that change how a text element looks rather than what it says: colour, alpha, font, a named size state,
// the font style and the material. Values of other types, and none, are ignored.

#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

struct FontSizeState {
    std::string stateName;
    float fontSize = 14;
    bool canAutoSize = false;
    float minimumFontSize = 10;
    float maximumFontSize = 40;
};

// The text element on the binding's object, found at start with a warning when missing.
class RichTextStyleBinding : public PropertyBinding {
protected:
    void Start() override;
    uikit::Text& TheText();
    uikit::Text* _text = nullptr;
};

// A Color, or a Color32 divided by 255.
class RichTextColorBinding final : public RichTextStyleBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

class RichTextAlphaBinding final : public RichTextStyleBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

// A boxed std::shared_ptr<uikit::Font>.
class RichTextFontAssetBinding final : public RichTextStyleBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

// A text picks the state of that name, an integer the state at that index.
class RichTextFontSizeStateBinding final : public RichTextStyleBinding {
public:
    std::vector<FontSizeState> _fontSizeStates;
    void ReceiveValue(const engine::Value& value) override;
};

class RichTextStyleSwitchBinding final : public RichTextStyleBinding {
public:
    uikit::FontStyle _defaultStyle = uikit::FontStyle::Normal;
    uikit::FontStyle _alternateStyle = uikit::FontStyle::Bold;
    void ReceiveValue(const engine::Value& value) override;
};

// A boxed std::shared_ptr<uikit::Material>.
class RichTextMaterialBinding final : public RichTextStyleBinding {
public:
    void ReceiveValue(const engine::Value& value) override;
};

} // namespace ruvo::ui

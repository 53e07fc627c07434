/*
 * Applies view-model values to the look of the text component on the binding's own object. Start
 * looks the component up once, and the ReceiveValue methods reach it through TheText. Each of them
 * checks the value first, so an unusable value is dropped quietly even where the text is missing,
 * while a usable one then throws.
 */
#include "ui/bindings/RichTextStyleBindings.h"

#include "platform/engine/Console.h"
#include "platform/ui/Texture.h"
#include "ui/bindings/BindingValues.h"

#include <cmath>
#include <stdexcept>

namespace ruvo::ui {

void RichTextStyleBinding::Start()
{
    // Looked up before the base start, so _text is already set for whatever that sets going.
    _text = GetComponent<uikit::Text>();
    if (!_text)
        engine::Console::LogWarning(BindingClassName(*this) + " has no rich text component - will be ignored "
            + HierarchyPath(&GetGameObject()));
    PropertyBinding::Start();
}

uikit::Text& RichTextStyleBinding::TheText()
{
    if (!_text)
        throw std::runtime_error(BindingClassName(*this) + " has no text element");
    return *_text;
}

void RichTextColorBinding::ReceiveValue(const engine::Value& value)
{
    engine::Color color;
    if (TryGetColor(value, color))
        TheText().SetColor(color);
}

void RichTextAlphaBinding::ReceiveValue(const engine::Value& value)
{
    const auto* alpha = value.TryGet<float>();
    if (!alpha)
        return;
    engine::Color color = TheText().GetColor();
    color.A = *alpha;
    // _text needs no check here, since TheText() above would have thrown on null.
    _text->SetColor(color);
}

void RichTextFontAssetBinding::ReceiveValue(const engine::Value& value)
{
    // A held but null pointer is skipped too, so the font cannot be cleared through this binding.
    if (const auto* font = value.TryGet<std::shared_ptr<uikit::Font>>(); font && *font)
        TheText().SetFont(*font);
}

void RichTextFontSizeStateBinding::ReceiveValue(const engine::Value& value)
{
    // With fewer than two states nothing is applied, even if the value names the only one.
    if (value.IsNull() || _fontSizeStates.size() < 2)
        return;
    std::optional<std::size_t> index;
    if (const auto* name = value.TryGet<std::string>()) {
        // The search ends at the first match, so of two states with the same name the earlier
        // wins.
        for (std::size_t i = 0; i < _fontSizeStates.size() && !index; ++i)
            if (_fontSizeStates[i].stateName == *name)
                index = i;
    } else if (const auto* number = value.TryGet<std::int32_t>()) {
        if (*number >= 0 && static_cast<std::size_t>(*number) < _fontSizeStates.size())
            index = static_cast<std::size_t>(*number);
    }
    // Reached by an unknown name, an index out of range (with three states, -1 or 3) and a value
    // of another type alike; the text keeps its former size.
    if (!index) {
        engine::Console::LogWarning("FontSizeState not found");
        return;
    }
    const FontSizeState& state = _fontSizeStates[*index];
    uikit::Text& text = TheText();
    // Sizes are stored as floats but set as whole numbers; lround takes 14.5 to 15.
    text.SetFontSize(static_cast<int>(std::lround(state.fontSize)));
    text.SetResizeTextForBestFit(state.canAutoSize);
    text.SetResizeTextMinSize(static_cast<int>(std::lround(state.minimumFontSize)));
    text.SetResizeTextMaxSize(static_cast<int>(std::lround(state.maximumFontSize)));
}

void RichTextStyleSwitchBinding::ReceiveValue(const engine::Value& value)
{
    if (const auto* flag = value.TryGet<bool>())
        TheText().SetFontStyle(*flag ? _alternateStyle : _defaultStyle);
}

void RichTextMaterialBinding::ReceiveValue(const engine::Value& value)
{
    if (const auto* material = value.TryGet<std::shared_ptr<uikit::Material>>(); material && *material)
        TheText().SetMaterial(*material);
}

} // namespace ruvo::ui

#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::uikit {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    std::shared_ptr<uikit::Font> Font;
    int FontSize = 14;
    FontStyle Style = FontStyle::Normal;
    float LineSpacing = 1;
    bool RichText = true;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode VerticalOverflow = VerticalWrapMode::Truncate;
    bool ResizeTextForBestFit = false;
    int ResizeTextMinSize = 10;
    int ResizeTextMaxSize = 40;
    // The rectangle the text is laid out in (local units).
    Rect Extents;
};

// A character's place: its pen position on the baseline and its advance. Editors place a caret and a selection
// with the rest: the code-point index of its source character in the text (markup counted), the y of the top of its
// ascender and of the bottom of its descender, and whether it draws anything (spaces and line breaks do not).
struct UICharInfo {
    Vector2 CursorPos;
    float CharWidth = 0;
    int SourceIndex = 0;
    float Ascender = 0;
    float Descender = 0;
    bool IsVisible = false;
    // The first of the four vertices of its quad in the element's mesh (bottom-left, top-left, top-right,
    // bottom-right); -1 when it draws nothing. Set when the mesh is built.
    int VertexIndex = -1;
};

// A <link> of the text: its id and the characters it covers (indices into TextLayout::Characters).
struct UILinkInfo {
    std::string Id;
    int FirstCharIdx = 0;
    int CharCount = 0;
};

struct UILineInfo {
    int StartCharIdx = 0;
    float Height = 0;
    float TopY = 0;
    float Width = 0; // advances, trailing spaces left out
    int EndCharIdx = 0; // its last character (StartCharIdx - 1 for a line without characters)
    float Ascender = 0; // y of the line's top of ascenders
    float Descender = 0; // y of its bottom of descenders
    float Baseline = 0;
};

// A word: a run of characters that are neither white space nor the separators . , ; : ! ? (first and last index).
struct UIWordInfo {
    int FirstCharIdx = 0;
    int LastCharIdx = 0;
};

struct PlacedGlyph {
    char32_t Character = 0;
    int Size = 0;
    FontStyle Style = FontStyle::Normal;
    std::optional<Color> Colour;
    Vector2 Pen; // on the baseline
    std::optional<InlineSprite> Sprite; // a sprite's place (Character is RichText::SpriteCharacter)
    int CharIndex = 0; // its entry in TextLayout::Characters
};

// A line under underlined text, spaces included: from X0 to X1 under the baseline of its line.
struct UnderlineSpan {
    float X0 = 0, X1 = 0;
    float Baseline = 0;
    int Size = 0;
    std::optional<Color> Colour;
};

struct TextLayout {
    std::vector<UILineInfo> Lines;
    std::vector<UICharInfo> Characters; // the visible characters, in text order (tags left out)
    std::vector<PlacedGlyph> Glyphs;
    std::vector<UIWordInfo> Words;
    std::vector<UnderlineSpan> Underlines;
    std::vector<UILinkInfo> Links; // in text order
    int FontSizeUsed = 0;
    float BlockWidth = 0; // the widest line
    float BlockHeight = 0; // the shown lines
    bool Truncated = false;
};

// Lays text out: lines broken at '\n' and, when wrapping, at spaces before the line gets wider than the rectangle
// (a word wider than the whole line is broken between characters); lines that do not fit the height are dropped
// when truncating; the block is placed by the alignment. Best fit picks the largest size from min to max at which
// the text fits (the minimum when none does). Deterministic: advances and line metrics come from the font's design
// units.
namespace TextGenerator {
TextLayout Generate(std::string_view text, const TextGenerationSettings& settings);
// The width of the widest line without wrapping, and the height of all lines wrapped at the settings' width.
float PreferredWidth(std::string_view text, const TextGenerationSettings& settings);
float PreferredHeight(std::string_view text, const TextGenerationSettings& settings);
} // namespace TextGenerator

// A text element: the text laid out in its rect transform, drawn with its font's glyph atlas. Layout is in canvas
// units; glyphs are rendered at the canvas's scale (size times scale factor, placed on whole pixels), so text on
// a scaled canvas stays sharp, and a change of the scale rebuilds the mesh.
//
// Its preferred sizes (what a layout asks of it) are kept for its text, font, size and style and, for the height,
// the width it wraps at. Once a layout has asked for them, a change of the text marks the layout only when they
// change, so a label that keeps its size costs its mesh and nothing more.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // Font::Default() when none was set.
    std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> font);
    int GetFontSize() const { return _fontSize; }
    // Clamped to 1..Font::MaxPixelSize.
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    float GetLineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool GetSupportRichText() const { return _richText; }
    void SetSupportRichText(bool richText);
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode GetHorizontalOverflow() const { return _horizontal; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode GetVerticalOverflow() const { return _vertical; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool GetResizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool bestFit);
    int GetResizeTextMinSize() const { return _minSize; }
    void SetResizeTextMinSize(int size);
    int GetResizeTextMaxSize() const { return _maxSize; }
    void SetResizeTextMaxSize(int size);

    TextGenerationSettings GenerationSettings() const;
    // The layout of the last mesh build.
    const TextLayout& CachedLayout() const { return _layout; }
    // The link of the last mesh build whose characters' box (pen to advance, descender to ascender) holds the point
    // of the element's local space; nullptr over no link.
    const UILinkInfo* FindIntersectingLink(Vector2 localPoint) const;
    float PreferredWidth() const;
    float PreferredHeight() const;

    std::shared_ptr<Texture2D> MainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshOutdated() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSettingWritten() override;

private:
    float CanvasScale() const;
    template<class T> void Change(T& field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        TextChanged();
    }
    // A setting changed: the mesh is rebuilt, and the layout above is told when the preferred size changed.
    void TextChanged();
    void MarkLayout();

    friend struct ToolkitTypes;
    std::string _text;
    std::shared_ptr<Font> _font;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode _vertical = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
    TextLayout _layout;
    float _builtScale = 0;
    struct Preferred {
        std::optional<float> Width;
        std::optional<float> Height;
        float HeightForWidth = 0;
    };
    mutable Preferred _preferred;
};

} // namespace ruvo::uikit

#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::uikit {

// A picture placed inside text: a named sprite of a sprite sheet (TextSprites), drawn in its own colour or tinted.
struct InlineSprite {
    std::string Sheet; // empty: the default sheet
    std::string Name;
    std::optional<Color> Tint;
    friend bool operator==(const InlineSprite&, const InlineSprite&) = default;
};

// A piece of text in one style. A sprite's run holds the one character SpriteCharacter.
struct TextRun {
    TextRun(std::u32string text = {}, FontStyle style = FontStyle::Normal, std::optional<Color> colour = std::nullopt,
        std::optional<int> size = std::nullopt)
        : Text(std::move(text))
        , Style(style)
        , Colour(colour)
        , Size(size)
    { }

    std::u32string Text;
    FontStyle Style = FontStyle::Normal;
    std::optional<Color> Colour; // none: the element's colour
    std::optional<int> Size; // none: the element's size
    int SizeChange = 0; // added to that size by relative size tags; the sum is kept within the font's sizes
    bool Underline = false;
    std::optional<InlineSprite> Sprite;
    std::optional<std::string> Link; // the id of the <link> the run is inside
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The markup of text elements: <b>, <i>, <u>, <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> (the value may be quoted,
// also written <#RRGGBBAA> and the other hexadecimal forms, closed by </color>), <size=N> (N from 1 to
// Font::MaxPixelSize) and <size=+N>, <size=-N> (N up to Font::MaxPixelSize, relative to the size around it), each
// closed by its own closing tag; <link="id"> (or <link=id>), closed by </link>, marks the text inside as the link of
// that id (an id of at most MaxTagLength characters without quotes; links do not nest, the innermost wins); and the
// sprite tags, which stand alone: <sprite name="N">, <sprite name="N" color=#RRGGBBAA> and <sprite="Sheet" name="N"> (a
// closing "/" before '>' is allowed; the quotes may be left out when the value has no blank). Text comes from players
// and servers, so the parser never fails and never nests without bound: anything that is not a well-formed known tag
// (an unknown name, a bad value, a closing tag that does not close the innermost open one, an opening tag beyond
// MaxNesting open tags, a
// '<' without '>') is shown as the text it is. Tags left open apply to the end.
namespace RichText {
inline constexpr int MaxNesting = 16;
// Longest tag looked at, in characters; a longer one is text.
inline constexpr int MaxTagLength = 96;
// The character that stands for an inline sprite in its run (the object replacement character).
inline constexpr char32_t SpriteCharacter = 0xFFFC;

// The mark that makes the next character plain text: Escape puts it before every '<' and before itself, so text from
// players or servers can be placed inside our own markup and shows as typed, tags (and the mark) included.
inline constexpr char32_t EscapeMark = 0xE000;
std::string Escape(std::string_view utf8);

std::vector<TextRun> Parse(std::string_view utf8);
// The whole text as one run.
std::vector<TextRun> Plain(std::string_view utf8);
// UTF-8 to code points; every malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
// Code points to UTF-8; surrogates and values past U+10FFFF become U+FFFD.
std::string EncodeUtf8(std::u32string_view text);
std::optional<Color> ParseColor(std::u32string_view text);
} // namespace RichText

} // namespace ruvo::uikit

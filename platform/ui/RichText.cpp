/*
 * Turns marked-up UTF-8 text into runs of evenly styled UTF-32 text, and converts between the two
 * encodings. Parse decodes the input, scans it one code point at a time and keeps a stack of the
 * open tags, from which the style of the next run is worked out. Text between angle brackets that
 * is not a well-formed, properly nested tag stays in the output as ordinary characters, so bad
 * markup is shown and not reported. Escape is the counterpart of Parse: it marks the characters
 * Parse would otherwise act on. Apart from constant tables the functions share no state.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <utility>

namespace ruvo::uikit::RichText {

// Malformed input never stops the decoding: a byte that starts no valid sequence becomes one
// U+FFFD and the scan resumes at the next byte.
std::u32string DecodeUtf8(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length. A stray continuation byte (0x80 to
        // 0xBF) matches no pattern and gets 0, which counts as malformed.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        char32_t cp = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        // Has to be settled before the loop below, which reads up to length - 1 bytes ahead; a
        // sequence cut off by the end of the input is refused here.
        bool ok = length > 0 && i + length <= utf8.size();
        for (int k = 1; ok && k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
        // For example C0 AF decodes to 0x2F, below the 0x80 that a two-byte form must reach, and
        // is refused.
        if (ok && (cp < least[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            // Steps over one byte, not the whole announced length, so a valid character inside the
            // failed sequence survives: E2 82 41 gives U+FFFD twice and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

namespace {

int HexDigit(char32_t c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A' + 10);
    return -1;
}

enum class TagKind { Bold, Italic, Underline, Colour, Size, Sprite, Link };

// Which of the value fields counts depends on Kind; a closing tag carries nothing but its Kind.
struct Tag {
    TagKind Kind;
    bool Closing = false;
    Color Colour;
    int Size = 0;
    InlineSprite Sprite;
    std::string Link;
    bool RelativeSize = false; // <size=+N> and <size=-N>: Size is the change
};

std::string Narrow(std::u32string_view text)
{
    return EncodeUtf8(text);
}

// One attribute value: quoted (up to the closing quote) or bare (up to a blank or a closing '/').
std::optional<std::u32string_view> TakeValue(std::u32string_view& rest)
{
    if (!rest.empty() && rest.front() == '"') {
        // The search starts at 1 to pass the opening quote. For "ab" followed by more text, end is
        // 3, the value is the two characters from 1, and rest goes on after the closing quote.
        // Without a closing quote rest is left as it was.
        const auto end = rest.find('"', 1);
        if (end == std::u32string_view::npos)
            return std::nullopt;
        auto value = rest.substr(1, end - 1);
        rest.remove_prefix(end + 1);
        return value;
    }
    // A bare value may come out empty, so callers that need one check for it. A value containing a
    // blank or '/' has to be quoted.
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != '/')
        ++end;
    auto value = rest.substr(0, end);
    rest.remove_prefix(end);
    return value;
}

// The attributes after "sprite": an optional ="Sheet", then name=... and color=... in any order, blanks between,
// an optional '/' at the end. Anything else, a repeated attribute or a missing name is no sprite tag.
std::optional<Tag> ParseSpriteTag(std::u32string_view rest)
{
    Tag tag {TagKind::Sprite, false, {}, 0, {}, {}, false};
    if (!rest.empty() && rest.front() == '=') {
        rest.remove_prefix(1);
        auto sheet = TakeValue(rest);
        if (!sheet || sheet->empty())
            return std::nullopt;
        tag.Sprite.Sheet = Narrow(*sheet);
    }
    bool hasName = false;
    while (!rest.empty()) {
        if (rest.front() == ' ') {
            rest.remove_prefix(1);
            continue;
        }
        // Compared with all that is left, so a '/' passes only as the very last character.
        if (rest == U"/")
            break;
        const auto eq = rest.find('=');
        if (eq == std::u32string_view::npos)
            return std::nullopt;
        // Everything up to the '=' is the attribute's name, blanks included, so "name =x" matches
        // neither attribute and the tag is refused.
        const auto attribute = rest.substr(0, eq);
        rest.remove_prefix(eq + 1);
        auto value = TakeValue(rest);
        if (!value)
            return std::nullopt;
        if (attribute == U"name" && !hasName && !value->empty()) {
            tag.Sprite.Name = Narrow(*value);
            hasName = true;
        } else if (attribute == U"color" && !tag.Sprite.Tint) {
            // An unset Tint also means that no color attribute was seen yet, so a value that is no
            // colour has to end the parse at once.
            tag.Sprite.Tint = ParseColor(*value);
            if (!tag.Sprite.Tint)
                return std::nullopt;
        } else
            return std::nullopt;
    }
    if (!hasName)
        return std::nullopt;
    return tag;
}

// Takes the text between '<' and '>' and returns nothing when it is no tag, which makes Parse keep
// it as text. Names are matched exactly, so an upper-case B is no tag.
std::optional<Tag> ParseTag(std::u32string_view body)
{
    // The character after the word is checked so that a longer word beginning with "sprite" is not
    // taken for one. There is no closing form: "/sprite" falls through to the final refusal.
    if (body.starts_with(U"sprite") && (body.size() == 6 || body[6] == ' ' || body[6] == '='))
        return ParseSpriteTag(body.substr(6));
    // The short form <#f00> opens the same kind as <color=...> and is therefore closed by
    // </color>.
    if (!body.empty() && body.front() == '#') {
        auto colour = ParseColor(body);
        if (!colour)
            return std::nullopt;
        return Tag {TagKind::Colour, false, *colour, 0, {}, {}, false};
    }
    bool closing = !body.empty() && body.front() == '/';
    if (closing)
        body.remove_prefix(1);
    std::u32string_view name = body, value;
    bool hasValue = false;
    if (auto eq = body.find('='); eq != std::u32string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        hasValue = true;
    }
    if (closing && hasValue)
        return std::nullopt;
    Tag tag {TagKind::Bold, closing, {}, 0, {}, {}, false};
    if (name == U"b" && !hasValue)
        tag.Kind = TagKind::Bold;
    else if (name == U"i" && !hasValue)
        tag.Kind = TagKind::Italic;
    else if (name == U"u" && !hasValue)
        tag.Kind = TagKind::Underline;
    else if (name == U"color" && (closing || hasValue)) {
        tag.Kind = TagKind::Colour;
        if (!closing) {
            // Quotes come off as a pair; the length check keeps a lone quote from counting as both
            // ends.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            auto colour = ParseColor(value);
            if (!colour)
                return std::nullopt;
            tag.Colour = *colour;
        }
    } else if (name == U"link" && (closing || hasValue)) {
        tag.Kind = TagKind::Link;
        if (!closing) {
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            // After the outer quotes are gone, a remaining quote means they were unbalanced, and
            // the tag is refused.
            if (value.empty() || value.find('"') != std::u32string_view::npos)
                return std::nullopt;
            tag.Link = Narrow(value);
        }
    } else if (name == U"size" && (closing || hasValue)) {
        tag.Kind = TagKind::Size;
        if (!closing) {
            int sign = 0;
            if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
                sign = value.front() == '+' ? 1 : -1;
                value.remove_prefix(1);
            }
            // At most three digits, which also keeps the sum below from overflowing.
            if (value.empty() || value.size() > 3)
                return std::nullopt;
            int size = 0;
            for (char32_t c : value) {
                if (c < '0' || c > '9')
                    return std::nullopt;
                size = size * 10 + static_cast<int>(c - '0');
            }
            // The upper limit holds for a change as well as for a size, but only a change may be
            // 0. For "-12" the sign is -1 and size 12, stored as a relative -12.
            if (size > Font::MaxPixelSize || (sign == 0 && size < 1))
                return std::nullopt;
            tag.RelativeSize = sign != 0;
            tag.Size = sign == 0 ? size : sign * size;
        }
    } else
        return std::nullopt;
    return tag;
}

} // namespace

// Accepts '#' with 3, 4, 6 or 8 hex digits of either case, or one of the lower-case names below.
// Without alpha digits the colour is opaque.
std::optional<Color> ParseColor(std::u32string_view text)
{
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
        std::size_t n = text.size();
        if (n != 3 && n != 4 && n != 6 && n != 8)
            return std::nullopt;
        int digits[8] = {};
        for (std::size_t i = 0; i < n; ++i)
            if ((digits[i] = HexDigit(text[i])) < 0)
                return std::nullopt;
        // A single digit times 17 equals the digit written twice: the 8 in "#f80" gives 136, as 88
        // does in "#ff8800" (8 * 16 + 8).
        auto channel = [&](std::size_t k) {
            if (n <= 4)
                return static_cast<float>(digits[k] * 17) / 255;
            return static_cast<float>(digits[2 * k] * 16 + digits[2 * k + 1]) / 255;
        };
        bool alpha = n == 4 || n == 8;
        return Color {channel(0), channel(1), channel(2), alpha ? channel(3) : 1.0f};
    }
    static const std::array<std::pair<std::u32string_view, Color>, 22> names {{
        {U"aqua", {0, 1, 1, 1}},
        {U"black", {0, 0, 0, 1}},
        {U"blue", {0, 0, 1, 1}},
        {U"brown", {165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1}},
        {U"cyan", {0, 1, 1, 1}},
        {U"darkblue", {0, 0, 160 / 255.0f, 1}},
        {U"fuchsia", {1, 0, 1, 1}},
        {U"green", {0, 128 / 255.0f, 0, 1}},
        {U"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {U"lightblue", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}},
        {U"lime", {0, 1, 0, 1}},
        {U"magenta", {1, 0, 1, 1}},
        {U"maroon", {128 / 255.0f, 0, 0, 1}},
        {U"navy", {0, 0, 128 / 255.0f, 1}},
        {U"olive", {128 / 255.0f, 128 / 255.0f, 0, 1}},
        {U"orange", {1, 165 / 255.0f, 0, 1}},
        {U"purple", {128 / 255.0f, 0, 128 / 255.0f, 1}},
        {U"red", {1, 0, 0, 1}},
        {U"silver", {192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}},
        {U"teal", {0, 128 / 255.0f, 128 / 255.0f, 1}},
        {U"white", {1, 1, 1, 1}},
        {U"yellow", {1, 1, 0, 1}},
    }};
    for (const auto& [name, colour] : names)
        if (name == text)
            return colour;
    return std::nullopt;
}

// No markup is looked at: the whole text is one run in the normal style, and empty text gives no
// run.
std::vector<TextRun> Plain(std::string_view utf8)
{
    std::vector<TextRun> runs;
    std::u32string text = DecodeUtf8(utf8);
    if (!text.empty())
        runs.push_back({std::move(text), FontStyle::Normal, std::nullopt, std::nullopt});
    return runs;
}

// Puts the escape mark before each '<' and before each mark already in the text, so that Parse
// gives well-formed text back unchanged in a single style. Without the second case Parse would
// swallow a mark that belongs to the text.
std::string Escape(std::string_view utf8)
{
    static const std::string mark = EncodeUtf8(std::u32string(1, EscapeMark));
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '<')
            out += mark;
        else if (utf8.compare(i, mark.size(), mark) == 0)
            out += mark;
        out.push_back(utf8[i]);
    }
    return out;
}

std::vector<TextRun> Parse(std::string_view utf8)
{
    std::u32string text = DecodeUtf8(utf8);
    // Outermost tag first; a closing tag can only remove the last one.
    std::vector<Tag> open;
    std::vector<TextRun> runs;
    TextRun current;
    // Recomputes the style from the whole stack, so closing a tag brings back what the outer tags
    // set. The innermost colour, size and link win, while relative sizes add up.
    auto style = [&] {
        TextRun run;
        int flags = 0;
        for (const Tag& tag : open) {
            if (tag.Kind == TagKind::Bold)
                flags |= 1;
            else if (tag.Kind == TagKind::Italic)
                flags |= 2;
            else if (tag.Kind == TagKind::Underline)
                run.Underline = true;
            else if (tag.Kind == TagKind::Colour)
                run.Colour = tag.Colour;
            else if (tag.Kind == TagKind::Size && tag.RelativeSize)
                run.SizeChange += tag.Size;
            else if (tag.Kind == TagKind::Size) {
                // An absolute size drops the changes made outside it: size=20 then size=+4 gives
                // 20 with a change of 4, and size=30 inside that gives 30 with a change of 0.
                run.Size = tag.Size;
                run.SizeChange = 0;
            } else if (tag.Kind == TagKind::Link)
                run.Link = tag.Link;
        }
        // Bold is 1 and italic 2, cast straight to FontStyle, so both together give 3; the
        // enumeration's values must stay in step with these bits.
        run.Style = static_cast<FontStyle>(flags);
        return run;
    };
    // Ends the current run, which still has the style it was started with, and starts one in the
    // style of the stack as it is now. The stack must therefore be changed before the call. Empty
    // runs are dropped, so <b></b> leaves nothing.
    auto flush = [&] {
        if (!current.Text.empty())
            runs.push_back(current);
        current = style();
    };
    current = style();
    std::size_t i = 0;
    while (i < text.size()) {
        // The mark itself is dropped and the character after it is taken literally; a mark at the
        // very end simply disappears.
        if (text[i] == EscapeMark) {
            if (i + 1 < text.size())
                current.Text.push_back(text[i + 1]);
            i += 2;
            continue;
        }
        if (text[i] == '<') {
            std::size_t end = i + 1;
            // Stops at another '<' too, so in "a<b<i>" the first bracket stays text and <i> still
            // opens. Quotes are not considered: a '>' inside a quoted value ends the tag.
            while (end < text.size() && end - i <= MaxTagLength && text[end] != '>' && text[end] != '<')
                ++end;
            if (end < text.size() && text[end] == '>') {
                auto tag = ParseTag(std::u32string_view(text).substr(i + 1, end - i - 1));
                if (tag && tag->Kind == TagKind::Sprite) {
                    // A sprite stands alone: its own run, in the style around it, opening nothing.
                    flush();
                    // After the flush current is empty and has the surrounding style; it is
                    // copied, so the text after the sprite carries on in it.
                    TextRun sprite = current;
                    sprite.Text = std::u32string(1, SpriteCharacter);
                    sprite.Sprite = std::move(tag->Sprite);
                    runs.push_back(std::move(sprite));
                    i = end + 1;
                    continue;
                }
                bool accepted = false;
                // Only the innermost open tag can be closed: in <b><i></b> the last tag stays text
                // and both styles remain open.
                if (tag && tag->Closing)
                    accepted = !open.empty() && open.back().Kind == tag->Kind;
                else if (tag)
                    accepted = static_cast<int>(open.size()) < MaxNesting;
                if (accepted) {
                    if (tag->Closing)
                        open.pop_back();
                    else
                        open.push_back(*tag);
                    flush();
                    i = end + 1;
                    continue;
                }
            }
        }
        // Also reached by a '<' that began no accepted tag: that one character becomes text and
        // the scan goes on right behind it.
        current.Text.push_back(text[i]);
        ++i;
    }
    // Tags still open at the end need no closing; the last run keeps their style.
    if (!current.Text.empty())
        runs.push_back(current);
    return runs;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Values that UTF-8 cannot carry are replaced first, so the branches below meet only
        // encodable ones.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // For example U+20AC becomes E2 82 AC: the top 4 bits go into the lead byte, then 6
            // bits into each following byte.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace ruvo::uikit::RichText

/*
 * Finds emoji in UTF-16 text, measures the on-screen keyboard and converts between UTF-8 and
 * UTF-16. RemoveEmojis asks MatchEmoji at each position, which chains the elements found by
 * MatchElement across joiners; that in turn reads code points through At and looks them up in the
 * tables of EmojiTable.inc. The matchers return a length in UTF-16 units, with 0 for no match, so
 * a caller can add the result straight to its index. No state is kept between calls.
 */
#include "ui/widgets/KeyboardUtils.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextInputPlatform.h"

#include <algorithm>
#include <array>
#include <exception>
#include <iterator>

namespace ruvo::ui {

namespace {

#include "ui/widgets/EmojiTable.inc"

constexpr char32_t VariationSelector16 = 0xFE0F;
constexpr char32_t ZeroWidthJoiner = 0x200D;
constexpr char32_t CombiningKeycap = 0x20E3;
constexpr char32_t RegionalIndicatorA = 0x1F1E6;
constexpr char32_t WavingBlackFlag = 0x1F3F4;
constexpr char32_t CancelTag = 0xE007F;

bool IsRegionalIndicator(char32_t c)
{
    // The 26 indicators stand for the letters A to Z in order, hence the inclusive offset of 25.
    return c >= RegionalIndicatorA && c <= RegionalIndicatorA + 25;
}

bool IsSkinToneModifier(char32_t c)
{
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

// The code point at index and its length in units; a lone surrogate stands for itself.
struct CodePoint {
    char32_t Value = 0;
    std::size_t Length = 0;
};

// Past the end this gives value 0 and length 0. The matchers rely on that to look ahead without
// their own bounds checks, since 0 equals none of the code points they compare with.
CodePoint At(std::u16string_view text, std::size_t index)
{
    if (index >= text.size())
        return {};
    char16_t unit = text[index];
    // A pair is combined only when both halves are there: D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600, two units long.
    if (unit >= 0xD800 && unit <= 0xDBFF && index + 1 < text.size() && text[index + 1] >= 0xDC00
        && text[index + 1] <= 0xDFFF)
        return {0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[index + 1] - 0xDC00), 2};
    return {unit, 1};
}

// Both arguments must be regional indicators, as the offsets are turned into letters unchecked:
// U+1F1EB lies 5 after the first indicator and becomes 'F'.
bool IsFlag(char32_t first, char32_t second)
{
    const char wanted[3] = {static_cast<char>('A' + (first - RegionalIndicatorA)),
        static_cast<char>('A' + (second - RegionalIndicatorA)), 0};
    // The comparison goes by content, since plain pointers would compare addresses. EmojiFlags has
    // to be sorted in this same order for the search to work.
    return std::binary_search(std::begin(EmojiFlags), std::end(EmojiFlags), wanted,
        [](const char* a, const char* b) { return std::string_view(a) < std::string_view(b); });
}

// The tag letters after the black flag of the three subdivision flags, then the cancel tag.
constexpr std::array<std::u32string_view, 3> SubdivisionTags = {
    U"\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067",
    U"\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074",
    U"\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073",
};

// The index is that of the first tag, just after the black flag, and the result leaves the flag
// itself out.
std::size_t MatchSubdivisionFlag(std::u16string_view text, std::size_t index)
{
    for (std::u32string_view tags : SubdivisionTags) {
        std::size_t at = index;
        bool matched = true;
        for (char32_t tag : tags) {
            CodePoint next = At(text, at);
            if (next.Value != tag) {
                matched = false;
                break;
            }
            at += next.Length;
        }
        // Without the cancel tag the sequence is no match. The 2 added is the cancel tag's own
        // length, as it lies above U+FFFF: five tags and the cancel tag make 12 units.
        if (matched && At(text, at).Value == CancelTag)
            return at + 2 - index;
    }
    return 0;
}

// One element of a joined sequence: a single emoji with an optional presentation selector and skin tone, a
// subdivision flag, or a keycap.
std::size_t MatchElement(std::u16string_view text, std::size_t index)
{
    CodePoint first = At(text, index);
    if (first.Length == 0)
        return 0;
    // These characters are decided here and never reach the emoji table, so a plain digit stays
    // text. With the selector a keycap is 3 units long, without it 2.
    if (first.Value == '#' || first.Value == '*' || (first.Value >= '0' && first.Value <= '9')) {
        std::size_t at = index + 1;
        if (At(text, at).Value == VariationSelector16)
            ++at;
        return At(text, at).Value == CombiningKeycap ? at + 1 - index : 0;
    }
    if (IsRegionalIndicator(first.Value)) {
        CodePoint second = At(text, index + first.Length);
        // For an invalid pair the answer is 0, and RemoveEmojis moves on by single units, so a
        // valid flag may still start at the second indicator.
        return IsRegionalIndicator(second.Value) && IsFlag(first.Value, second.Value) ? first.Length + second.Length
                                                                                      : 0;
    }
    if (!KeyboardUtils::IsSingleEmoji(first.Value))
        return 0;
    std::size_t at = index + first.Length;
    // When no known tags follow, the black flag goes on below as an ordinary emoji.
    if (first.Value == WavingBlackFlag)
        if (std::size_t tags = MatchSubdivisionFlag(text, at))
            return at + tags - index;
    if (At(text, at).Value == VariationSelector16)
        ++at;
    // A skin tone does not take another one as its modifier; the second counts as an element of
    // its own.
    if (CodePoint modifier = At(text, at); IsSkinToneModifier(modifier.Value) && !IsSkinToneModifier(first.Value))
        at += modifier.Length;
    return at - index;
}

} // namespace

bool KeyboardUtils::IsSingleEmoji(char32_t codePoint)
{
    // Finds the first range that starts after the code point, so only the range before it can
    // contain it. This needs EmojiRanges sorted and without overlaps; both ends of a range are
    // inclusive.
    auto range = std::upper_bound(std::begin(EmojiRanges), std::end(EmojiRanges), codePoint,
        [](char32_t c, const char32_t(&r)[2]) { return c < r[0]; });
    return range != std::begin(EmojiRanges) && codePoint <= (*std::prev(range))[1];
}

int KeyboardUtils::SingleEmojiCount()
{
    return EmojiSingleCount;
}

int KeyboardUtils::FlagCount()
{
    return static_cast<int>(std::size(EmojiFlags));
}

std::size_t KeyboardUtils::MatchEmoji(std::u16string_view text, std::size_t index)
{
    std::size_t length = MatchElement(text, index);
    if (length == 0)
        return 0;
    // Joined elements: each joiner counts only when an element follows it.
    while (At(text, index + length).Value == ZeroWidthJoiner) {
        std::size_t next = MatchElement(text, index + length + 1);
        // The joiner is then left out of the length and stays in the text.
        if (next == 0)
            break;
        // One unit for the joiner plus the element: a family of three people adds up to 2 + 1 + 2
        // + 1 + 2 = 8 units.
        length += 1 + next;
    }
    return length;
}

std::u16string KeyboardUtils::RemoveEmojis(std::u16string_view text)
{
    std::u16string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t length = MatchEmoji(text, i)) {
            i += length;
            continue;
        }
        kept.push_back(text[i++]);
    }
    return kept;
}

float KeyboardUtils::GetKeyboardHeight()
{
    auto* frame = CommonServiceFactory::GetSeam<uikit::IKeyboardVisibleFrame>();
    if (!frame)
        return 0;
    try {
        std::optional<float> visible = frame->VisibleFrameHeight();
        if (!visible)
            return 0;
        // On a screen 2000 pixels high with 1200 visible this is 305 + 800 = 1105. The paths that
        // return 0 leave the additional height out as well.
        return AdditionalHeightForKeyboardInputField + (static_cast<float>(uikit::Screen::Height()) - *visible);
    } catch (const std::exception& error) {
        LogManager::Instance().GetLogger()->Warn(
            std::string("Exception getting Android keyboard height: ") + error.what());
        return 0;
    }
}

float KeyboardUtils::GetKeyboardHeightAsRatio(bool /*useFakeHeightInEditor*/)
{
    const int height = uikit::Screen::Height();
    return height > 0 ? GetKeyboardHeight() / static_cast<float>(height) : 0;
}

std::u16string ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    for (char32_t c : uikit::RichText::DecodeUtf8(utf8)) {
        // A surrogate value written as it is could pair up with its neighbour and form a different
        // character.
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // The reverse of At: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D
            // and whose lower ten bits 0x200 give DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16)
{
    std::u32string points;
    points.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size();) {
        CodePoint c = At(utf16, i);
        // At has already combined proper pairs, so a surrogate value here is a lone one.
        points.push_back(c.Value >= 0xD800 && c.Value <= 0xDFFF ? 0xFFFD : c.Value);
        i += c.Length;
    }
    return uikit::RichText::EncodeUtf8(points);
}

} // namespace ruvo::ui

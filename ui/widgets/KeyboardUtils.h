#pragma once

// KeyboardUtils: what the game's text fields share about typed text and the on-screen keyboard. The emoji matcher
// finds the emoji of Unicode 11 in UTF-16 text (single emoji, alone or with the emoji presentation selector U+FE0F;
// keycaps; valid flag pairs; the subdivision flags of England, Scotland and Wales; emoji with a skin-tone modifier;
// zero-width-joiner sequences) in one pass, so removing them is linear in the text. Later emoji, a plain digit,
// '#' or '*' and a lone regional indicator are text. The keyboard height is measured through the device's visible
// frame (platform/ui/TextInputPlatform.h). Main thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace ruvo::ui {

class KeyboardUtils {
public:
    KeyboardUtils() = delete;

    // Pixels added to the measured keyboard height (the field's own bar above the keys).
    static constexpr float AdditionalHeightForKeyboardInputField = 305;

    // The length in UTF-16 units of the emoji sequence that starts at index, 0 when none does.
    static std::size_t MatchEmoji(std::u16string_view text, std::size_t index);
    // The text with every emoji sequence removed.
    static std::u16string RemoveEmojis(std::u16string_view text);
    // Whether the code point is one of the single emoji (regional indicators count only in pairs).
    static bool IsSingleEmoji(char32_t codePoint);
    // How many code points are single emoji, and how many flag pairs are valid.
    static int SingleEmojiCount();
    static int FlagCount();

    // The height in pixels the on-screen keyboard covers: the additional height plus the screen's height outside
    // the visible frame; 0 when the frame cannot be measured.
    static float GetKeyboardHeight();
    // GetKeyboardHeight over the screen's height in pixels (0 for a screen of no height). The argument has no
    // effect on a device.
    static float GetKeyboardHeightAsRatio(bool useFakeHeightInEditor);
};

// UTF-8 and UTF-16 of the same text; malformed input becomes U+FFFD, a lone surrogate too.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

} // namespace ruvo::ui

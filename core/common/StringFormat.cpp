/*
 * Turns numbers, strings and dates into text by format patterns, with the signs and separators of
 * the culture passed in. TryFormat walks a template and hands each placeholder's argument and
 * specifier to FormatOne, which TryFormatValue also calls for a lone value. FormatOne reduces a
 * number to sign and magnitude, then picks a standard form or CustomText. Failures travel back as
 * a FormatResult with an error, which FormatArgs turns into a thrown FormatError. FormatDateTime
 * is a separate path with its own pattern letters and English names.
 */
#include "core/common/StringFormat.h"

#include "core/common/DateTimeExtensions.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <vector>

namespace ruvo {

// Counts UTF-8 code points by skipping continuation bytes, which have the form 10xxxxxx. "é" is
// two bytes but counts as one, so TryFormat pads by characters rather than bytes.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U)
            ++count;
    return count;
}

std::string ExceptionText(const std::exception& exception)
{
    // Through a reference to a polymorphic class typeid gives the dynamic type, so the text names
    // the class that was thrown, not std::exception.
    const char* mangled = typeid(exception).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free. On
    // failure it returns null, and the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && demangled ? demangled.get() : mangled;
    text += ": ";
    text += exception.what();
    return text;
}

namespace {

constexpr std::string_view BadFormat = "Input string was not in a correct format.";
constexpr std::string_view BadIndex
    = "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr std::string_view BadSpecifier = "Format specifier was invalid.";

// A number split into what every format needs: its sign and its magnitude, either exact (integers)
// or as a double.
struct Number {
    // Taken from the sign bit for floating values, so negative zero counts as negative too.
    bool Negative = false;
    bool IsInteger = false;
    // Unsigned, so that the magnitude of the lowest 64-bit integer, 2^63, still fits.
    std::uint64_t Magnitude = 0; // integers
    double Abs = 0; // floating values (and integers, for the formats that scale)
    // Set for a value that came in as a float: it gets the shortest digits of a float and turns to
    // scientific form from exponent 7 instead of 15.
    bool Single = false;
    bool Special = false; // NaN or infinity
};

// Decimal digits of a non-negative value rounded half away from zero to `decimals` places, as
// "integer digits" and "fraction digits". printf prints the exact binary value, so forty further
// digits are enough to see where the exact value lies relative to the rounding point.
void RoundFixed(double abs, int decimals, std::string& intDigits, std::string& fracDigits)
{
    char stackBuffer[512];
    std::string heap;
    char* buffer = stackBuffer;
    // snprintf returns the length the whole text needs even when it had to cut it, so a result
    // that reaches the buffer size leads to a second print on the heap, with one byte more for the
    // terminator. At least forty decimals are requested, so a point is always printed.
    int length = std::snprintf(stackBuffer, sizeof stackBuffer, "%.*f", decimals + 40, abs);
    if (length >= static_cast<int>(sizeof stackBuffer)) {
        heap.resize(static_cast<std::size_t>(length) + 1);
        std::snprintf(heap.data(), heap.size(), "%.*f", decimals + 40, abs);
        buffer = heap.data();
    }
    std::string_view text(buffer, static_cast<std::size_t>(length));
    const std::size_t dot = text.find('.');
    std::string digits(text.substr(0, dot));
    const std::size_t intLength = digits.size();
    digits.append(text.substr(dot + 1, static_cast<std::size_t>(decimals)));
    // The first dropped digit decides alone. With two decimals 0.125 becomes 0.13, but 2.675
    // becomes 2.67, because its exact binary value is 2.67499...
    const bool roundUp = text[dot + 1 + static_cast<std::size_t>(decimals)] >= '5';
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            // The carry ran through every digit, so the integer part grows by one. For 9.96 with
            // one decimal, "99" turns to "00" and then "100", which splits into "10" and "0".
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                intDigits = digits.substr(0, intLength + 1);
                fracDigits = digits.substr(intLength + 1);
                return;
            }
        }
    }
    intDigits = digits.substr(0, intLength);
    fracDigits = digits.substr(intLength);
}

// A separator goes in wherever the number of digits still to come is a multiple of three: in
// "1234567" that is before the 2 and before the 5. Nothing is put before the first digit, so "123"
// stays as it is.
std::string Group(std::string_view digits, const NumberCulture& culture)
{
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += culture.GroupSeparator;
        out += digits[i];
    }
    return out;
}

// Integers are written from their exact magnitude with zeros as decimals, while floating values go
// through RoundFixed. The sign is that of the number before rounding, so -0.001 with two decimals
// gives "-0.00", whereas CustomText drops such a sign.
std::string FixedText(const Number& n, int decimals, bool grouped, const NumberCulture& culture)
{
    std::string intDigits;
    std::string fracDigits;
    if (n.IsInteger) {
        intDigits = std::to_string(n.Magnitude);
        fracDigits.assign(static_cast<std::size_t>(decimals), '0');
    } else {
        RoundFixed(n.Abs, decimals, intDigits, fracDigits);
    }
    std::string out = n.Negative ? culture.NegativeSign : std::string();
    out += grouped ? Group(intDigits, culture) : intDigits;
    if (decimals > 0) {
        out += culture.DecimalSeparator;
        out += fracDigits;
    }
    return out;
}

// The digits (without the point) and the exponent of a number written in scientific form ("1.25e+02").
void SplitScientific(std::string_view text, std::string& digits, int& exponent)
{
    const std::size_t e = text.find('e');
    digits.clear();
    for (char c : text.substr(0, e)) {
        if (c != '.')
            digits += c;
    }
    // The view has no terminator of its own, hence the copy into a string; atoi accepts the plus
    // sign and the leading zero of "+02".
    exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
}

// Shortest digits that read back as the same value, and the decimal exponent of the first digit.
void ShortestDigits(const Number& n, std::string& digits, int& exponent)
{
    char buffer[64];
    // A float must go through the float overload. Widened to double, 0.1f would need
    // "0.10000000149011612" to read back the same, while as a float it needs only "0.1".
    const auto result = n.Single
        ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(n.Abs), std::chars_format::scientific)
        : std::to_chars(buffer, buffer + sizeof buffer, n.Abs, std::chars_format::scientific);
    SplitScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), digits, exponent);
}

// Digits rounded to `precision` significant places (trailing zeros removed) and their exponent.
void SignificantDigits(const Number& n, int precision, std::string& digits, int& exponent)
{
    char buffer[512];
    // One digit stands before the point, so `precision` significant digits mean one decimal fewer.
    // The precision must be at least 1; FormatOne sends a precision of 0 to ShortestDigits
    // instead.
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, n.Abs);
    SplitScientific(buffer, digits, exponent);
    // The last remaining digit is kept even when it is zero, so that zero ends up as "0", the text
    // GeneralText tests for.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

// The sign is always written, and the digits are padded but never cut: 5 with two digits gives
// "+05", and 120 gives "+120".
std::string ExponentText(int exponent, int minDigits)
{
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return (exponent < 0 ? "-" : "+") + digits;
}

// General form: positional for moderate exponents, otherwise d.dddE+XX.
std::string GeneralText(
    const Number& n, const std::string& digits, int exponent, int scientificFrom, char e, const NumberCulture& culture)
{
    std::string out = n.Negative ? culture.NegativeSign : std::string();
    if (digits == "0") {
        return out + "0";
    }
    // `exponent` is the power of ten of the first digit. Digits "12" with exponent -3 give
    // "0.0012" and with exponent 3 give "1200"; "125" with exponent 1 gives "12.5".
    if (exponent >= -4 && exponent < scientificFrom) {
        if (exponent < 0) {
            out += "0" + culture.DecimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            out += digits + std::string(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
        } else {
            out += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + culture.DecimalSeparator
                + digits.substr(static_cast<std::size_t>(exponent + 1));
        }
        return out;
    }
    // With three significant digits 1234.5 has exponent 3, which has reached scientificFrom, so it
    // becomes "1.23E+03". A lone digit gets no separator after it.
    out += digits.substr(0, 1);
    if (digits.size() > 1)
        out += culture.DecimalSeparator + digits.substr(1);
    out += e;
    out += ExponentText(exponent, 2);
    return out;
}

// Lets printf round and then exchanges its point for the culture's separator. The exponent is
// rebuilt with at least three digits: 12345.678 with two decimals gives "1.23E+004".
std::string ScientificText(const Number& n, int decimals, char e, const NumberCulture& culture)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*e", decimals, n.IsInteger ? static_cast<double>(n.Magnitude) : n.Abs);
    std::string_view text(buffer);
    const std::size_t ePos = text.find('e');
    std::string mantissa(text.substr(0, ePos));
    // With no decimals printf writes no point, so there may be nothing to replace.
    if (const std::size_t dot = mantissa.find('.'); dot != std::string::npos)
        mantissa.replace(dot, 1, culture.DecimalSeparator);
    const int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
    return (n.Negative ? culture.NegativeSign : std::string()) + mantissa + e + ExponentText(exponent, 3);
}

// Negative integers appear as two's complement without a sign. Values that are not integers give
// nullopt, which FormatOne reports as an invalid specifier.
std::optional<std::string> HexText(const FormatArg::Storage& value, int digits, bool upper)
{
    std::uint64_t bits = 0;
    if (const auto* s = std::get_if<FormatArg::Signed>(&value)) {
        bits = static_cast<std::uint64_t>(s->Value);
        // Sign extension to 64 bits is cut back to the value's own width, so a 32-bit -1 gives
        // eight f digits rather than sixteen. The 64-bit case is left out because shifting by the
        // full width is undefined.
        if (s->Bits < 64)
            bits &= (std::uint64_t {1} << s->Bits) - 1;
    } else if (const auto* u = std::get_if<FormatArg::Unsigned>(&value)) {
        bits = u->Value;
    } else {
        return std::nullopt;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string out(buffer, result.ptr);
    // to_chars writes lower-case letters. Digits come before 'a' in ASCII and pass through
    // unchanged.
    if (upper)
        std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'a' ? c - 32 : c; });
    if (static_cast<int>(out.size()) < digits)
        out.insert(0, static_cast<std::size_t>(digits) - out.size(), '0');
    return out;
}

// Custom numeric formats: 0 and # digit places, one '.', ',' for grouping (between digit places) or
// scaling by 1000 (directly before the point or the end), '%' scales by 100, quotes and backslash
// make literals, ';' separates the positive, negative and zero sections.
std::string CustomText(const Number& number, std::string_view format, const NumberCulture& culture)
{
    // Semicolons inside quotes or after a backslash do not split. Only the first two others do, so
    // a further one stays in the third section and is printed as an ordinary character.
    std::vector<std::string_view> sections;
    {
        std::size_t start = 0;
        char quote = 0;
        for (std::size_t i = 0; i < format.size(); ++i) {
            const char c = format[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '\\') {
                ++i;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == ';' && sections.size() < 2) {
                sections.push_back(format.substr(start, i - start));
                start = i + 1;
            }
        }
        sections.push_back(format.substr(start));
    }
    Number n = number;
    double value = n.IsInteger ? static_cast<double>(n.Magnitude) : n.Abs;
    std::string_view section = sections[0];
    bool ownSign = false;
    // The negative section supplies its own sign: -5 with "0;(0)" gives "(5)". An empty section
    // falls back to the first. The zero section is chosen on the value before rounding, so 0.001
    // does not use it.
    if (n.Negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        ownSign = true;
    } else if (value == 0 && sections.size() == 3 && !sections[2].empty()) {
        section = sections[2];
    }

    // First pass: the shape of the number.
    int intPlaces = 0;
    int firstZero = -1; // index among integer places of the first '0'
    int fracZeros = 0;
    int fracPlaces = 0;
    bool seenPoint = false;
    bool grouping = false;
    int percents = 0;
    int pendingCommas = 0;
    int scaling = 0;
    // This pass must skip literals exactly as the writing pass below does, because that pass works
    // out each place's power of ten from the places counted here.
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            const std::size_t close = section.find(c, i + 1);
            i = close == std::string_view::npos ? section.size() : close;
            continue;
        }
        if (c == '0' || c == '#') {
            if (seenPoint) {
                ++fracPlaces;
                // Ends up as the position of the last '0', so a '#' in front of it is forced to
                // show as well. "0.0#" has two places, of which one is compulsory.
                if (c == '0')
                    fracZeros = fracPlaces;
            } else {
                // Commas mean grouping only once a digit place follows them, as in "#,##0". Commas
                // still pending at the point or at the end scale instead: "0,," divides by a
                // million.
                if (pendingCommas > 0 && intPlaces > 0)
                    grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstZero < 0)
                    firstZero = intPlaces;
                ++intPlaces;
            }
        } else if (c == ',') {
            if (!seenPoint)
                ++pendingCommas;
        } else if (c == '.') {
            if (!seenPoint) {
                seenPoint = true;
                scaling += pendingCommas;
                pendingCommas = 0;
            }
        } else if (c == '%') {
            ++percents;
        }
    }
    if (!seenPoint)
        scaling += pendingCommas;
    // Scaling comes before rounding, so the decimals asked for apply to the number as shown:
    // 0.1234 with "0.0%" becomes 12.34 and then "12.3%".
    for (int i = 0; i < percents; ++i)
        value *= 100;
    for (int i = 0; i < scaling; ++i)
        value /= 1000;

    std::string intDigits;
    std::string fracDigits;
    RoundFixed(value, fracPlaces, intDigits, fracDigits);
    // Trailing zeros go only as far as the last compulsory place: with "0.0#", 1.5 keeps "5" and 1
    // keeps "0".
    while (static_cast<int>(fracDigits.size()) > fracZeros && !fracDigits.empty() && fracDigits.back() == '0')
        fracDigits.pop_back();
    // Every place from the first '0' on must show a digit. "#00" has three places with the first
    // '0' at index 1, so at least two digits appear and 5 becomes "05".
    const int minInt = firstZero < 0 ? 0 : intPlaces - firstZero;
    // For zero, find_first_not_of returns npos and the minimum clears the whole string, so a
    // format with only '#' prints no digit for it.
    intDigits.erase(0, std::min(intDigits.find_first_not_of('0'), intDigits.size()));
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(0, static_cast<std::size_t>(minInt) - intDigits.size(), '0');
    // Judged after rounding, so that -0.001 with "0.00" prints "0.00" without a minus sign.
    const bool isZero = intDigits.find_first_not_of('0') == std::string::npos
        && fracDigits.find_first_not_of('0') == std::string::npos;

    std::string out;
    if (n.Negative && !ownSign && !isZero)
        out += culture.NegativeSign;
    int intIndex = 0;
    int fracIndex = 0;
    bool afterPoint = false;
    const int length = static_cast<int>(intDigits.size());
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\\') {
            if (i + 1 < section.size())
                out += section[++i];
            continue;
        }
        if (c == '\'' || c == '"') {
            const std::size_t close = section.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? section.size() : close;
            // An unclosed quote makes the rest of the section literal; setting i to the end then
            // finishes the loop.
            out.append(section.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        if ((c == '0' || c == '#') && !afterPoint) {
            const int position = intPlaces - 1 - intIndex; // power of ten this place stands for
            // The first place also writes the digits that have no place of their own. For 12345
            // with "##-##" it writes "12" and the next place "3", giving "123-45". Places above
            // the number's highest digit write nothing.
            const int from = intIndex == 0 ? length - 1 : position;
            for (int k = from; k >= position; --k) {
                if (k < length) {
                    out += intDigits[static_cast<std::size_t>(length - 1 - k)];
                    // k counts the digits still to the right of this one. In 1234567 a separator
                    // follows the digits at k = 6 and k = 3.
                    if (grouping && k > 0 && k % 3 == 0)
                        out += culture.GroupSeparator;
                }
            }
            ++intIndex;
        } else if ((c == '0' || c == '#') && afterPoint) {
            if (fracIndex < static_cast<int>(fracDigits.size()))
                out += fracDigits[static_cast<std::size_t>(fracIndex)];
            ++fracIndex;
        } else if (c == '.') {
            if (!afterPoint) {
                afterPoint = true;
                // The separator is left out when trimming removed every decimal, so 3 with "0.##"
                // is "3" and not "3.".
                if (!fracDigits.empty())
                    out += culture.DecimalSeparator;
            }
        } else if (c == ',') {
            // grouping or scaling, already applied
        } else if (c == '%') {
            out += culture.PercentSymbol;
        } else {
            out += c;
        }
    }
    return out;
}

FormatResult Fail(std::string_view message)
{
    return FormatResult {{}, std::string(message)};
}

// Strings, booleans and null disregard the specifier, and so do NaN and infinity, so even an
// unknown letter is no error for them. For other numbers an empty specifier gives the general
// form, and the rest is split into standard and custom formats.
FormatResult FormatOne(const FormatArg& arg, std::string_view spec, const NumberCulture& culture)
{
    const auto& value = arg.Value();
    // Null gives an empty text and no error.
    if (std::holds_alternative<FormatArg::Null>(value))
        return {};
    if (const auto* b = std::get_if<bool>(&value))
        return {*b ? "True" : "False", std::nullopt};
    if (const auto* s = std::get_if<std::string>(&value))
        return {*s, std::nullopt};

    Number n;
    if (const auto* s = std::get_if<FormatArg::Signed>(&value)) {
        n.IsInteger = true;
        n.Negative = s->Value < 0;
        // The negation is done in unsigned arithmetic, because -Value would overflow for the
        // lowest 64-bit integer.
        n.Magnitude = n.Negative ? ~static_cast<std::uint64_t>(s->Value) + 1 : static_cast<std::uint64_t>(s->Value);
        n.Abs = static_cast<double>(n.Magnitude);
    } else if (const auto* u = std::get_if<FormatArg::Unsigned>(&value)) {
        n.IsInteger = true;
        n.Magnitude = u->Value;
        n.Abs = static_cast<double>(n.Magnitude);
    } else {
        const auto& f = std::get<FormatArg::Floating>(value);
        n.Single = f.Single;
        if (std::isnan(f.Value))
            return {"NaN", std::nullopt};
        n.Negative = std::signbit(f.Value);
        n.Abs = std::fabs(f.Value);
        if (std::isinf(f.Value))
            return {(n.Negative ? culture.NegativeSign : std::string()) + "Infinity", std::nullopt};
    }

    // A standard format is one letter and at most two digits; anything else is a custom format.
    const bool standard = !spec.empty() && std::isalpha(static_cast<unsigned char>(spec[0])) && spec.size() <= 3
        && std::all_of(spec.begin() + 1, spec.end(), [](char c) { return c >= '0' && c <= '9'; });
    // "N2" is standard and "0.00" custom. "N123" has too many digits and is custom too, so its
    // letter is printed as a literal. A single unknown letter counts as standard and is refused in
    // the switch.
    if (spec.empty() || !standard) {
        if (!spec.empty())
            return {CustomText(n, spec, culture), std::nullopt};
        if (n.IsInteger)
            return {(n.Negative ? culture.NegativeSign : std::string()) + std::to_string(n.Magnitude), std::nullopt};
        std::string digits;
        int exponent = 0;
        ShortestDigits(n, digits, exponent);
        return {GeneralText(n, digits, exponent, n.Single ? 7 : 15, 'E', culture), std::nullopt};
    }

    const char letter = spec[0];
    // Kept apart from the value, so that "N" gives two decimals while "N0" gives none.
    const bool hasPrecision = spec.size() > 1;
    const int precision = hasPrecision ? std::atoi(std::string(spec.substr(1)).c_str()) : 0;
    switch (letter) {
    case 'D':
    case 'd': {
        if (!n.IsInteger)
            return Fail(BadSpecifier);
        std::string digits = std::to_string(n.Magnitude);
        // The padding counts digits only and comes before the sign is added: -5 with "D3" is
        // "-005".
        if (static_cast<int>(digits.size()) < precision)
            digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        return {(n.Negative ? culture.NegativeSign : std::string()) + digits, std::nullopt};
    }
    case 'X':
    case 'x': {
        auto text = HexText(value, precision, letter == 'X');
        if (!text)
            return Fail(BadSpecifier);
        return {*text, std::nullopt};
    }
    case 'N':
    case 'n':
        return {FixedText(n, hasPrecision ? precision : 2, true, culture), std::nullopt};
    case 'F':
    case 'f':
        return {FixedText(n, hasPrecision ? precision : 2, false, culture), std::nullopt};
    case 'E':
    case 'e':
        return {ScientificText(n, hasPrecision ? precision : 6, letter, culture), std::nullopt};
    case 'P':
    case 'p': {
        Number scaled = n;
        // Makes FixedText read the scaled Abs rather than the unscaled Magnitude. Abs is filled
        // for integers as well, so 2 with "P" gives 200.00 and the percent symbol.
        scaled.IsInteger = false;
        scaled.Abs = n.Abs * 100;
        return {FixedText(scaled, hasPrecision ? precision : 2, true, culture) + culture.PercentSymbol, std::nullopt};
    }
    case 'G':
    case 'g':
    case 'R':
    case 'r': {
        // Integers without a precision are written exactly and never in scientific form. 'R'
        // disregards any precision given.
        if (n.IsInteger && (!hasPrecision || precision == 0 || letter == 'R' || letter == 'r'))
            return {(n.Negative ? culture.NegativeSign : std::string()) + std::to_string(n.Magnitude), std::nullopt};
        std::string digits;
        int exponent = 0;
        const char e = letter == 'g' ? 'e' : 'E';
        if (!hasPrecision || precision == 0 || letter == 'R' || letter == 'r') {
            ShortestDigits(n, digits, exponent);
            return {GeneralText(n, digits, exponent, n.Single ? 7 : 15, e, culture), std::nullopt};
        }
        // Here the precision also sets where scientific form begins, so an integer can reach it:
        // 12345 with "G3" gives "1.23E+04".
        SignificantDigits(n, precision, digits, exponent);
        return {GeneralText(n, digits, exponent, precision, e, culture), std::nullopt};
    }
    default:
        return Fail(BadSpecifier);
    }
}

} // namespace

FormatResult TryFormatValue(const FormatArg& value, std::string_view specifier, const NumberCulture& culture)
{
    return FormatOne(value, specifier, culture);
}

// Copies literal text and expands placeholders of the form {index,alignment:specifier}, where the
// last two parts are optional. "{{" and "}}" stand for single braces. The first error ends the
// walk and the text built so far is discarded.
FormatResult TryFormat(std::string_view format, std::span<const FormatArg> args, const NumberCulture& culture)
{
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    const std::size_t size = format.size();
    auto skipSpaces = [&] {
        while (i < size && format[i] == ' ')
            ++i;
    };
    while (i < size) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < size && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return Fail(BadFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < size && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        // Index.
        if (i >= size || format[i] < '0' || format[i] > '9')
            return Fail(BadFormat);
        std::size_t index = 0;
        while (i < size && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // Checking after each digit keeps the index far from overflow however many digits
            // follow. The alignment below has the same limit, which also bounds the padding.
            if (index > 1000000)
                return Fail(BadFormat);
            ++i;
        }
        // Spaces may follow the index but not precede it: "{0 }" is accepted and "{ 0}" is not.
        skipSpaces();
        // Alignment.
        int alignment = 0;
        if (i < size && format[i] == ',') {
            ++i;
            skipSpaces();
            bool left = false;
            if (i < size && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= size || format[i] < '0' || format[i] > '9')
                return Fail(BadFormat);
            while (i < size && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment > 1000000)
                    return Fail(BadFormat);
                ++i;
            }
            // A negative alignment means left-aligned, so the spaces go after the text: "ab" with
            // -4 becomes "ab" and two spaces.
            if (left)
                alignment = -alignment;
            skipSpaces();
        }
        // Format specifier, up to the closing brace; "}}" inside it stands for one brace.
        std::string spec;
        if (i < size && format[i] == ':') {
            ++i;
            while (true) {
                if (i >= size)
                    return Fail(BadFormat);
                if (format[i] == '{')
                    return Fail(BadFormat);
                if (format[i] == '}') {
                    // A doubled brace is taken into the specifier before a closing one is
                    // considered. "{0:0}}" therefore never closes and is a format error.
                    if (i + 1 < size && format[i + 1] == '}') {
                        spec += '}';
                        i += 2;
                        continue;
                    }
                    break;
                }
                spec += format[i++];
            }
        }
        if (i >= size || format[i] != '}')
            return Fail(BadFormat);
        ++i;
        // Looked at only after the placeholder has been read to its end, so a malformed one
        // reports its format even when its index is out of range too.
        if (index >= args.size())
            return Fail(BadIndex);
        FormatResult item = FormatOne(args[index], spec, culture);
        if (!item)
            return item;
        // Text at least as long as the width is left whole, never cut.
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t length = CharacterCount(item.Text);
        const std::size_t pad = length < width ? width - length : 0;
        if (alignment > 0)
            out.append(pad, ' ');
        out += item.Text;
        if (alignment < 0)
            out.append(pad, ' ');
    }
    return {std::move(out), std::nullopt};
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args, const NumberCulture& culture)
{
    FormatResult result = TryFormat(format, args, culture);
    if (!result)
        throw FormatError(*result.Error);
    // A member of a local is not moved by a plain return, so the move is spelled out to avoid a
    // copy.
    return std::move(result.Text);
}

namespace {

// Pads with zeros up to the width but never cuts a longer number. The value must not be negative,
// since the zeros would land in front of the minus sign.
std::string Digits(long long value, std::size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// UTC times give "Z", local times their offset from UTC, and times of unspecified kind nothing.
std::string ZoneText(const DateTime& time)
{
    switch (time.Kind()) {
    case DateTimeKind::Utc:
        return "Z";
    case DateTimeKind::Local: {
        const auto offsetMinutes
            = (time - DateTimeExtensions::ToUniversalTime(time)).Ticks() / TimeSpan::TicksPerMinute;
        // The sign is split off first because % keeps the sign of a negative number in C++. An
        // offset of -210 minutes gives "-03:30".
        const auto magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        return std::string(offsetMinutes < 0 ? "-" : "+") + Digits(magnitude / 60, 2) + ":" + Digits(magnitude % 60, 2);
    }
    case DateTimeKind::Unspecified:
        break;
    }
    return {};
}

} // namespace

// Reads the pattern in runs of one repeated letter, whose length chooses the width or form of a
// field. Characters without a meaning are copied as they stand.
std::string FormatDateTime(const DateTime& time, std::string_view pattern)
{
    // Only a pattern that is just this letter expands to the full form. The expansion is longer
    // than one letter, so the call goes no deeper than once.
    if (pattern == "O" || pattern == "o")
        return FormatDateTime(time, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
    static constexpr const char* DayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MonthNames[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const char letter = pattern[at];
        std::size_t run = 1;
        while (at + run < pattern.size() && pattern[at + run] == letter)
            ++run;
        switch (letter) {
        case 'y':
            // One or two letters show the year within its century: 2005 gives "5" for "y" and "05"
            // for "yy". Longer runs show the whole year, zero-padded to the run.
            text += Digits(time.Year() % (run <= 2 ? 100 : 100000), run);
            break;
        case 'M':
            text += run >= 3 ? std::string(MonthNames[time.Month() - 1]) : Digits(time.Month(), run);
            break;
        case 'd':
            // Day zero of the tick count maps to "Mon", hence the offset of one in a table that
            // starts with Sunday. Three or more letters give the same short name.
            if (run >= 3)
                text += DayNames[(time.Ticks() / TimeSpan::TicksPerDay + 1) % 7];
            else
                text += Digits(time.Day(), run);
            break;
        case 'H':
            text += Digits(time.Hour(), std::min<std::size_t>(run, 2));
            break;
        case 'h':
            // Turns hours 0 to 23 into 12 and 1 to 11: hour 0 gives 12, hour 12 stays 12 and hour
            // 13 gives 1.
            text += Digits((time.Hour() + 11) % 12 + 1, std::min<std::size_t>(run, 2));
            break;
        case 't':
            text += run >= 2 ? (time.Hour() < 12 ? "AM" : "PM") : (time.Hour() < 12 ? "A" : "P");
            break;
        case 'm':
            text += Digits(time.Minute(), std::min<std::size_t>(run, 2));
            break;
        case 's':
            text += Digits(time.Second(), std::min<std::size_t>(run, 2));
            break;
        case 'f': {
            // Further digits are cut off, not rounded. A fraction of 1234567 ticks with "fff"
            // gives "123", and 50000 gives "005" because leading zeros are kept. Letters beyond
            // seven add nothing.
            const auto digits = std::min<std::size_t>(run, 7);
            long long fraction = time.Ticks() % TimeSpan::TicksPerSecond;
            for (std::size_t drop = digits; drop < 7; ++drop)
                fraction /= 10;
            text += Digits(fraction, digits);
            break;
        }
        case 'K':
            text += ZoneText(time);
            break;
        case '\'': {
            // Both this case and the backslash set `at` themselves and skip the run advance below,
            // since the run length says nothing about where a literal ends. An unclosed quote
            // reaches to the end of the pattern, and an empty pair writes nothing.
            const auto end = pattern.find('\'', at + 1);
            const auto stop = end == std::string_view::npos ? pattern.size() : end;
            text.append(pattern.substr(at + 1, stop - at - 1));
            at = stop + 1;
            continue;
        }
        case '\\':
            // A backslash at the very end writes nothing; stepping past the end is harmless
            // because the loop condition compares with <.
            if (at + 1 < pattern.size())
                text += pattern[at + 1];
            at += 2;
            continue;
        default:
            text.append(run, letter);
            break;
        }
        at += run;
    }
    return text;
}

} // namespace ruvo

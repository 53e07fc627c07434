#include "core/common/StringExtensions.h"

#include "core/common/LogManager.h"

#include <variant>
#include <vector>

namespace ruvo::StringExtensions {

namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsWordOrHyphen(char c)
{
    return IsAsciiLetter(c) || IsDigit(c) || c == '_' || c == '-';
}

bool AllWordOrHyphen(std::string_view text)
{
    for (char c : text) {
        if (!IsWordOrHyphen(c))
            return false;
    }
    return true;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

bool IsLocalPart(std::string_view local)
{
    if (local.find('.') != std::string_view::npos) {
        for (std::string_view run : Split(local, '.')) {
            if (run.empty() || !AllWordOrHyphen(run))
                return false;
        }
        return true;
    }
    if (local.size() == 1)
        return IsAsciiLetter(local[0]);
    return local.size() >= 2 && AllWordOrHyphen(local);
}

// One to three digits: any one or two digits, or three digits of 000-199, 200-249 or 250-255.
bool IsIpv4Number(std::string_view part)
{
    if (part.empty() || part.size() > 3)
        return false;
    for (char c : part) {
        if (!IsDigit(c))
            return false;
    }
    if (part.size() < 3)
        return true;
    return part[0] <= '1' || part < "256";
}

bool IsDomain(std::string_view domain)
{
    const auto labels = Split(domain, '.');
    if (labels.size() == 4) {
        bool ipv4 = true;
        for (std::string_view label : labels)
            ipv4 = ipv4 && IsIpv4Number(label);
        if (ipv4)
            return true;
    }
    if (labels.size() < 2)
        return false;
    const std::string_view last = labels.back();
    if (last.size() < 2 || last.size() > 4)
        return false;
    for (char c : last) {
        if (!IsAsciiLetter(c))
            return false;
    }
    for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
        const std::string_view label = labels[i];
        if (label.size() < 2 || !IsAsciiLetter(label[0]) || !AllWordOrHyphen(label))
            return false;
    }
    return true;
}

} // namespace

bool IsValidEmailAddress(std::optional<std::string_view> text)
{
    if (!text)
        return false;
    const std::size_t at = text->find('@');
    if (at == std::string_view::npos)
        return false;
    // Neither side may hold another '@'; the character checks below refuse it.
    return IsLocalPart(text->substr(0, at)) && IsDomain(text->substr(at + 1));
}

namespace {

constexpr const char* TooFewValues = "Text to format contains more value markers than values to place in the string";

void LogTooFewValues()
{
    LogManager::Instance().GetLogger()->Error(TooFewValues);
}

} // namespace

std::string GetValueString(const FormatArg& value)
{
    if (std::holds_alternative<FormatArg::Null>(value.Value()))
        return {};
    if (const auto* text = std::get_if<std::string>(&value.Value()))
        return *text;
    return TryFormatValue(value, "").Text;
}

std::string LeanFormat(std::string_view templateText, std::span<const FormatArg> values)
{
    std::string out;
    out.reserve(templateText.size());
    std::size_t next = 0;
    for (const char c : templateText) {
        if (c != ValueMarker)
            out += c;
        else if (next < values.size())
            out += GetValueString(values[next++]);
        else
            LogTooFewValues();
    }
    return out;
}

void LeanFormatInPlace(std::string& builder, std::span<const FormatArg> values)
{
    std::size_t next = 0;
    for (std::size_t at = 0; at < builder.size();) {
        if (builder[at] != ValueMarker) {
            ++at;
            continue;
        }
        if (next == values.size()) {
            LogTooFewValues();
            ++at;
            continue;
        }
        builder.erase(at, 1);
        const FormatArg& value = values[next++];
        if (const auto* number = std::get_if<FormatArg::Signed>(&value.Value());
            number && number->Value < MaxLeanIntValue && number->Value >= INT32_MIN) {
            at += static_cast<std::size_t>(
                InsertCultureInvariantInt(builder, at, static_cast<std::int32_t>(number->Value)));
        } else {
            const std::string text = GetValueString(value);
            builder.insert(at, text);
            at += text.size();
        }
    }
}

void LeanFormatInPlace(std::string& builder, std::string_view basis, std::span<const FormatArg> values)
{
    builder.assign(basis);
    LeanFormatInPlace(builder, values);
}

int InsertCultureInvariantInt(std::string& builder, std::size_t offset, std::int32_t value)
{
    char digits[12];
    int count = 0;
    // Digits from the least significant, on the magnitude as unsigned so that the smallest value has one too.
    std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        digits[count++] = '-';
    for (int i = 0; i < count; ++i)
        builder.insert(builder.begin() + static_cast<std::ptrdiff_t>(offset) + i, digits[count - 1 - i]);
    return count;
}

std::string GetLocalizedNumberSeparators(const FormatArg& number, std::string_view languageCode,
    const NumberCulture& culture, std::optional<std::string_view> optionalFormatting)
{
    const bool floating = std::holds_alternative<FormatArg::Floating>(number.Value());
    std::string_view format = optionalFormatting.value_or(floating ? "n" : "n0");
    if (format == "n2" && languageCode != "en")
        format = "n3";
    if (FormatResult result = TryFormatValue(number, format, culture))
        return std::move(result.Text);
    return GetValueString(number);
}

} // namespace ruvo::StringExtensions

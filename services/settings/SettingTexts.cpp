/*
 * Converts setting strings strictly: a value comes back only when the whole text converts, and
 * otherwise the answer is none rather than a partial or default value. The number readers share
 * one path: trim the blanks, drop one leading plus, then require from_chars to reach the end of
 * the text. The integer list is built on the single-integer reader. The bool reader is the
 * exception, because text it does not recognise is simply false.
 */
#include "services/settings/SettingTexts.h"

#include "platform/engine/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace ruvo::SettingTexts {

namespace {

std::string_view TrimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool ReadBool(std::string_view text)
{
    return text == "True" || text == "true";
}

std::optional<int> ReadInt(std::string_view text)
{
    text = TrimBlanks(text);
    // from_chars takes a leading minus but no plus, so one plus is dropped here: "+7" reads as 7,
    // while "++7" is refused by the next check.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // 2147483648 overflows and sets the error; "1.5" parses as 1 but leaves end at the point. Both
    // answer none.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<float> ReadFloat(std::string_view text)
{
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    // Digits, one point, an exponent: the invariant float style. from_chars would also take "inf" and
    // "nan", which no setting means.
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The character filter lets through shapes such as "1-2"; from_chars stops at the minus there,
    // so the end check refuses them.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::vector<int>> ReadIntArray(std::string_view text)
{
    std::vector<int> values;
    while (true) {
        const auto comma = text.find(',');
        // Without a further comma substr takes the whole rest, so the last piece goes the same
        // way: "1, 2" gives 1 and 2. An empty text or a trailing comma leaves an empty piece,
        // which fails the list.
        auto piece = ReadInt(text.substr(0, comma));
        if (!piece)
            return std::nullopt;
        values.push_back(*piece);
        if (comma == std::string_view::npos)
            return values;
        text.remove_prefix(comma + 1);
    }
}

std::optional<std::map<std::string, std::string>> ReadStringMap(const std::string& text)
{
    if (!engine::JsonNestingWithin(text, MaxJsonNesting))
        return std::nullopt;
    // With exceptions turned off, malformed JSON comes back as a discarded value. That is not an
    // object, so the check below covers it too.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    std::map<std::string, std::string> map;
    for (const auto& [name, value] : json.items()) {
        if (!value.is_string())
            return std::nullopt;
        map[name] = value.get<std::string>();
    }
    return map;
}

} // namespace ruvo::SettingTexts

/*
 * Looks up optional text in a details map and turns it into flags and integers. Flag runs Text's
 * result through ParseFlag, and both parsers trim their input first, so " TRUE " reads as true.
 */
#include "features/economy/store/DisplayDetails.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ruvo::ui::DisplayDetails {

namespace {

std::string_view Trimmed(std::string_view text)
{
    // The cast matters: isspace is undefined for a negative char, which a byte of UTF-8 text can
    // be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::optional<std::string> Text(const Map& details, const std::string& key)
{
    if (!details)
        return std::nullopt;
    const auto entry = details->find(key);
    return entry == details->end() ? std::nullopt : entry->second;
}

bool Flag(const Map& details, const std::string& key)
{
    const auto text = Text(details, key);
    return text && ParseFlag(*text).value_or(false);
}

std::optional<bool> ParseFlag(std::string_view text)
{
    text = Trimmed(text);
    if (EqualsIgnoringCase(text, "true"))
        return true;
    if (EqualsIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text)
{
    text = Trimmed(text);
    // from_chars takes a minus sign but no plus, so "+12" loses its plus here and gives 12.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12a"; a number too large for int arrives as an
    // error, not a clipped value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace ruvo::ui::DisplayDetails

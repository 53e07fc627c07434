#include "core/common/StringExtensions.h"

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

} // namespace ruvo::StringExtensions

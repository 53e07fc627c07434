#include "services/account/EmailValidator.h"

#include <string_view>
#include <vector>

namespace ruvo::EmailValidator {
namespace {

bool IsWord(unsigned char c)
{
    return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

bool IsLocalPart(std::string_view local)
{
    static constexpr std::string_view specials = "!#$%&'*+-/=?^_{|}~`";
    for (const auto atom : Split(local, '.')) {
        if (atom.empty())
            return false;
        for (const char c : atom)
            if (!IsWord(static_cast<unsigned char>(c)) && specials.find(c) == std::string_view::npos)
                return false;
    }
    return true;
}

bool IsNamedDomain(const std::vector<std::string_view>& labels)
{
    if (labels.size() < 2)
        return false;
    const auto last = labels.back();
    if (last.size() < 2 || last.size() > 4)
        return false;
    for (const char c : last)
        if (!IsAsciiLetter(c))
            return false;
    for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
        if (labels[i].empty())
            return false;
        for (const char c : labels[i])
            if (!IsWord(static_cast<unsigned char>(c)) && c != '-')
                return false;
    }
    return true;
}

bool IsNumericDomain(const std::vector<std::string_view>& groups)
{
    if (groups.size() != 4)
        return false;
    for (const auto group : groups) {
        if (group.empty() || group.size() > 3)
            return false;
        for (const char c : group)
            if (!IsDigit(c))
                return false;
    }
    return true;
}

} // namespace

bool IsEmailValid(std::string_view email)
{
    const auto at = email.find('@');
    if (at == std::string_view::npos || !IsLocalPart(email.substr(0, at)))
        return false;
    const auto domain = email.substr(at + 1);
    if (domain.find('@') != std::string_view::npos)
        return false;
    const auto labels = Split(domain, '.');
    return IsNamedDomain(labels) || IsNumericDomain(labels);
}

} // namespace ruvo::EmailValidator

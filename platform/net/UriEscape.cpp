#include "platform/net/UriEscape.h"

namespace ruvo::net {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

bool IsPathCharacter(unsigned char c)
{
    if (IsUnreserved(c))
        return true;
    switch (c) {
    case '/':
    case '%':
    case ':':
    case '@':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
        return true;
    default:
        return false;
    }
}

template<class Keep> std::string Escape(std::string_view text, Keep keep)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (keep(c)) {
            escaped += ch;
        } else {
            escaped += '%';
            escaped += HexDigits[c >> 4];
            escaped += HexDigits[c & 0x0F];
        }
    }
    return escaped;
}

} // namespace

std::string EscapeDataString(std::string_view text)
{
    return Escape(text, IsUnreserved);
}

std::string EscapeRoutePath(std::string_view path)
{
    return Escape(path, IsPathCharacter);
}

} // namespace ruvo::net

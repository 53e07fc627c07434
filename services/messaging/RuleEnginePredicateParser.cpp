/*
 * Reads one device identifier such as "device.os_version" from a text by moving a single shared
 * position forward. The rule method calls Identifier for each word, and both skip leading blanks.
 * On failure the position returns to where the rule's first word would begin, while on success it
 * stands right behind the last part.
 */
#include "services/messaging/RuleEnginePredicateParser.h"

namespace ruvo {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsIdentifierStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentifierPart(char c)
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

} // namespace

void RuleEnginePredicateParser::SkipBlanks()
{
    while (_position < _input.size() && IsBlank(_input[_position]))
        ++_position;
}

bool RuleEnginePredicateParser::AtEnd()
{
    SkipBlanks();
    return _position == _input.size();
}

// None means either no identifier here or one that is too long; the caller cannot tell which. The
// position is not restored on the second, so the caller's fail has to do it.
std::optional<std::string> RuleEnginePredicateParser::Identifier()
{
    SkipBlanks();
    const auto begin = _position;
    if (_position >= _input.size() || !IsIdentifierStart(_input[_position]))
        return std::nullopt;
    while (_position < _input.size() && IsIdentifierPart(_input[_position]) && _position - begin < MaxIdentifier)
        ++_position;
    if (_position < _input.size() && IsIdentifierPart(_input[_position]))
        return std::nullopt; // longer than MaxIdentifier
    return std::string(_input.substr(begin, _position - begin));
}

std::optional<Device_identifierContext> RuleEnginePredicateParser::device_identifier()
{
    SkipBlanks();
    Device_identifierContext context;
    context._start = _position;
    for (auto* listener : _listeners)
        listener->EnterDevice_identifier(context);
    // Writes the message before resetting the position, because the message reports where parsing
    // stopped.
    auto fail = [&](std::string why) {
        _error = "at " + std::to_string(_position) + ": " + std::move(why);
        _position = context._start;
        return std::nullopt;
    };
    const auto keyword = Identifier();
    if (!keyword || *keyword != "device")
        return fail("expected 'device'");
    // Marks the end of the last accepted token. Blanks skipped in search of another dot are given
    // back, so "device.model == 'x'" stops at 12, before the blank.
    auto end = _position;
    while (true) {
        SkipBlanks();
        if (_position >= _input.size() || _input[_position] != '.') {
            _position = end;
            break;
        }
        ++_position;
        auto part = Identifier();
        if (!part)
            return fail("expected an identifier after '.'");
        // Tested before adding, so the 17th part is the one refused.
        if (context._path.size() == MaxParts)
            return fail("too many parts");
        context._path.push_back(std::move(*part));
        end = _position;
    }
    if (context._path.empty())
        return fail("expected '.'");
    context._stop = _position;
    context._text = std::string(_input.substr(context._start, context._stop - context._start));
    _error.clear();
    for (auto* listener : _listeners)
        listener->ExitDevice_identifier(context);
    return context;
}

} // namespace ruvo

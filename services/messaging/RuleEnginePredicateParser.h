#pragma once

// The parser of the in-app message targeting language (the messages' Rules). So far it knows one rule of
// that language, the device identifier (rule index 3):
//
//   device_identifier : 'device' ( '.' IDENTIFIER )+ ;      IDENTIFIER : [A-Za-z_] [A-Za-z0-9_]* ;
//
// with blanks allowed between tokens. The rest of the grammar (comparisons, literals, and/or/not) is not
// built yet, so nothing evaluates a whole predicate: the messaging service treats a non-empty rule as not
// met. A listener hears when the parser enters and leaves the rule, as a generated parser's listener would.
// Input is bounded: identifiers of at most MaxIdentifier characters, at most MaxParts parts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

class Device_identifierContext {
public:
    static constexpr int RuleIndex = 3;
    int GetRuleIndex() const { return RuleIndex; }
    // The rule's text as written (blanks between tokens kept) and the identifiers after "device".
    const std::string& GetText() const { return _text; }
    const std::vector<std::string>& Path() const { return _path; }
    std::size_t Start() const { return _start; }
    std::size_t Stop() const { return _stop; } // one past the last character

private:
    friend class RuleEnginePredicateParser;
    std::string _text;
    std::vector<std::string> _path;
    std::size_t _start = 0;
    std::size_t _stop = 0;
};

class IRuleEnginePredicateListener {
public:
    virtual ~IRuleEnginePredicateListener() = default;
    virtual void EnterDevice_identifier(const Device_identifierContext& /*context*/) { }
    virtual void ExitDevice_identifier(const Device_identifierContext& /*context*/) { }
};

class RuleEnginePredicateParser {
public:
    static constexpr int RULE_device_identifier = Device_identifierContext::RuleIndex;
    static constexpr std::size_t MaxIdentifier = 64;
    static constexpr std::size_t MaxParts = 16;

    explicit RuleEnginePredicateParser(std::string_view input)
        : _input(input)
    { }

    void AddParseListener(IRuleEnginePredicateListener* listener) { _listeners.push_back(listener); }

    // Parses the rule at the current position; none on a syntax error (Error tells where and why; the
    // position is then left where the rule began). Exit is heard only for a rule that parsed.
    std::optional<Device_identifierContext> device_identifier();

    bool AtEnd();
    const std::string& Error() const { return _error; }

private:
    void SkipBlanks();
    std::optional<std::string> Identifier();

    std::string_view _input;
    std::size_t _position = 0;
    std::string _error;
    std::vector<IRuleEnginePredicateListener*> _listeners;
};

} // namespace ruvo

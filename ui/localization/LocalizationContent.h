#pragma once

// LocalizationContent: one language's text table, a data file of two parallel lists, "keys" and "values"
// (a JSON object; entry i of values is the text of key i). Values may hold the numbered placeholders of
// composite formatting ({0}, {1} ...) and rich-text tags.
//
// A file from outside is checked, never trusted: text that is not such an object reads as no table; a key
// without a value (the values list is shorter, or the value is not a text) reads as the key itself, so the
// screen shows the key; values beyond the keys and keys that are not texts are skipped. Each of these is
// reported in Problems.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

struct LocalizableString {
    std::optional<std::string> Context; // the translator comment
    std::string LocalizedValue;
};

struct LocalizableStringValue {
    std::string LocalizedValue;
};

struct LocalizationContent {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    // What the file held that could not be taken as it stands.
    std::vector<std::string> Problems;

    // None when the text is not a JSON object with the two lists.
    static std::optional<LocalizationContent> Parse(std::string_view json);
    std::string ToJson() const;

    // The table by key, in list order: a later duplicate key replaces an earlier one.
    std::map<std::string, std::string, std::less<>> Read() const;
    // Fills both lists from a map (the tools that write the tables use it).
    void Set(const std::map<std::string, LocalizableString>& strings);
};

} // namespace ruvo

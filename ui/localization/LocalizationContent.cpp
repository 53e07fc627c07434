/*
 * Turns a JSON object with two parallel arrays, keys and values, into matching lists of keys and
 * texts, and back. Parse gives up only when the outer shape is unusable; a bad entry is noted in
 * Problems and the rest is kept. Read joins the lists into a table, and Set refills them from one.
 */
#include "ui/localization/LocalizationContent.h"

#include "platform/engine/JsonLimits.h"

#include <nlohmann/json.hpp>

namespace ruvo {

std::optional<LocalizationContent> LocalizationContent::Parse(std::string_view json)
{
    if (!engine::JsonNestingWithin(json, 8))
        return std::nullopt;
    // Invalid JSON does not throw here but yields a discarded value, which the object test
    // rejects.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    const auto keys = document.find("keys");
    const auto values = document.find("values");
    if (keys == document.end() || !keys->is_array() || (values != document.end() && !values->is_array()))
        return std::nullopt;
    static const nlohmann::json none = nlohmann::json::array();
    const auto& texts = values == document.end() ? none : *values;

    LocalizationContent content;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const auto& key = (*keys)[i];
        if (!key.is_string()) {
            // The text at this index is dropped with the key, so later pairs stay matched.
            content.Problems.push_back("entry " + std::to_string(i) + " has no text key");
            continue;
        }
        const auto& name = key.get_ref<const std::string&>();
        content.keys.push_back(name);
        if (i < texts.size() && texts[i].is_string()) {
            content.values.push_back(texts[i].get<std::string>());
        } else {
            content.Problems.push_back("key " + name + " has no text");
            // The key stands in as its own text, so both lists keep the same length.
            content.values.push_back(name);
        }
    }
    if (texts.size() > keys->size())
        content.Problems.push_back(std::to_string(texts.size() - keys->size()) + " values have no key");
    return content;
}

std::string LocalizationContent::ToJson() const
{
    return nlohmann::json {{"keys", keys}, {"values", values}}.dump(1);
}

std::map<std::string, std::string, std::less<>> LocalizationContent::Read() const
{
    std::map<std::string, std::string, std::less<>> table;
    // Stops at the shorter list; of duplicate keys the last one wins.
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
        table.insert_or_assign(keys[i], values[i]);
    return table;
}

void LocalizationContent::Set(const std::map<std::string, LocalizableString>& strings)
{
    keys.clear();
    values.clear();
    for (const auto& [key, text] : strings) {
        keys.push_back(key);
        values.push_back(text.LocalizedValue);
    }
}

} // namespace ruvo

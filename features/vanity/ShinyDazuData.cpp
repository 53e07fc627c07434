/*
 * Builds dice-effect data from JSON text in three stages: a nesting check, a parse that does not
 * throw, and field reads that may. A failure at any stage ends in an empty result, so a caller
 * never receives a half-filled record.
 */
#include "features/vanity/ShinyDazuData.h"

#include "platform/engine/JsonLimits.h"

#include <nlohmann/json.hpp>

namespace ruvo::ui {

namespace {

using Json = nlohmann::json;

// A missing or null field leaves the caller's default untouched; a value that cannot convert makes
// get throw, which FromJson catches.
template<class T> void Read(const Json& object, const char* name, T& into)
{
    const auto found = object.find(name);
    if (found != object.end() && !found->is_null())
        into = found->get<T>();
}

} // namespace

std::optional<ShinyDazuData> ShinyDazuData::FromJson(std::string_view json)
{
    if (!engine::JsonNestingWithin(json, MaxJsonDepth))
        return std::nullopt;
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return std::nullopt;
    try {
        ShinyDazuData data;
        if (const auto stack = root.find("BehaviourStack"); stack != root.end() && !stack->is_null()) {
            // get_ref throws for anything but an array, so a stack of 5 ends in the catch below.
            for (const auto& entry : stack->get_ref<const Json::array_t&>()) {
                // One entry that is not an object discards the entries already read too.
                if (!entry.is_object())
                    return std::nullopt;
                ShinyBehaviourData behaviour;
                Read(entry, "IsEnabled", behaviour.IsEnabled);
                Read(entry, "IsAssetBundle", behaviour.IsAssetBundle);
                Read(entry, "AssetName", behaviour.AssetName);
                Read(entry, "BundleName", behaviour.BundleName);
                Read(entry, "PrefabID", behaviour.PrefabID);
                data.BehaviourStack.push_back(std::move(behaviour));
            }
        }
        if (const auto glow = root.find("InnerGlowColor"); glow != root.end() && !glow->is_null()) {
            if (!glow->is_object())
                return std::nullopt;
            Read(*glow, "r", data.InnerGlowColor.R);
            Read(*glow, "g", data.InnerGlowColor.G);
            Read(*glow, "b", data.InnerGlowColor.B);
            Read(*glow, "a", data.InnerGlowColor.A);
        }
        return data;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace ruvo::ui

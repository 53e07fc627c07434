// Feeds arbitrary texts as values of the server's game settings: every typed reading of ConfigManagerV2
// (flag, integer, float, integer list, text dictionary, JSON objects as the features read them) and the
// HTML colours of the head-to-head screens. Whatever a text holds, reading never throws beyond what the
// object reading catches, answers the same twice, and an integer, list or dictionary that reads writes back
// to a text that reads the same.
#include "core/content/HeadToHeadGameConfig.h"
#include "core/games/EndGameRewardV2Config.h"
#include "platform/engine/JsonLimits.h"
#include "services/settings/SettingTexts.h"
#include "ui/theming/HeadToHeadConfig.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ruvo;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// As ConfigManagerV2 reads an object setting: bounded nesting, then the type's from_json, whose
// failures (a part of another form) read as no value.
template<class T> void ReadObject(const std::string& text)
{
    if (!engine::JsonNestingWithin(text, SettingTexts::MaxJsonNesting))
        return;
    try {
        (void)nlohmann::json::parse(text).get<T>();
    } catch (const std::exception&) { }
}

void CheckColour(std::string_view text)
{
    const auto colour = ui::HeadToHeadConfigHelperFunctions::TryParseHtmlColor(text);
    Require(colour.has_value() == ui::HeadToHeadConfigHelperFunctions::TryParseHtmlColor(text).has_value());
    if (colour)
        for (const float part : {colour->R, colour->G, colour->B, colour->A})
            Require(part >= 0 && part <= 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)SettingTexts::ReadBool(text);
    if (const auto number = SettingTexts::ReadInt(text))
        Require(SettingTexts::ReadInt(std::to_string(*number)) == number);
    if (const auto number = SettingTexts::ReadFloat(text))
        Require(std::isfinite(*number));
    if (const auto list = SettingTexts::ReadIntArray(text)) {
        std::string written;
        for (const int value : *list)
            written += (written.empty() ? "" : ",") + std::to_string(value);
        Require(SettingTexts::ReadIntArray(written) == list);
    }
    if (const auto map = SettingTexts::ReadStringMap(text))
        Require(SettingTexts::ReadStringMap(nlohmann::json(*map).dump()) == map);

    ReadObject<HeadToHeadGameConfig>(text);
    ReadObject<EndGameRewardV2Config>(text);
    ReadObject<std::vector<std::map<std::string, std::string>>>(text);

    // Colours: the text itself, and a head-to-head setting whose colours are pieces of the text.
    CheckColour(text);
    const auto half = text.size() / 2;
    HeadToHeadGameConfig config;
    HeadToHeadHexPairConfig pair {text.substr(0, half), text.substr(half)};
    config.Background = HeadToHeadImageBlockConfig {pair, HeadToHeadImageConfig {text, pair}};
    (void)ui::HeadToHeadConfigHelperFunctions::ParseColors(pair);
    (void)ui::HeadToHeadConfigHelperFunctions::GetBackgroundColor(&config, engine::Color {});
    (void)ui::HeadToHeadConfigHelperFunctions::GetBackgroundImageColor(&config, engine::Color {}, engine::Color {});
    return 0;
}

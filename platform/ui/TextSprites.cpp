/*
 * Keeps one process-wide table of sprite sheets by name and works out how much room a sprite takes
 * in a line of text. Registered sheets are shared and const, so changing one entry swaps an edited
 * copy into the table, and whoever still holds the old sheet goes on seeing it unchanged.
 */
#include "platform/ui/TextSprites.h"

#include <algorithm>

namespace ruvo::uikit {

namespace {

std::map<std::string, std::shared_ptr<const TextSpriteSheet>, std::less<>>& Sheets()
{
    static std::map<std::string, std::shared_ptr<const TextSpriteSheet>, std::less<>> sheets;
    return sheets;
}

} // namespace

const TextSprite* TextSpriteSheet::Find(const std::string& spriteName) const
{
    const auto found = _sprites.find(spriteName);
    return found == _sprites.end() ? nullptr : &found->second;
}

namespace TextSprites {

void Register(std::shared_ptr<const TextSpriteSheet> sheet)
{
    if (sheet)
        Sheets()[sheet->Name()] = std::move(sheet);
}

void Unregister(const std::string& sheetName)
{
    Sheets().erase(sheetName);
}

bool SetEntry(const std::string& sheetName, const std::string& spriteName, TextSprite sprite)
{
    const auto found = Sheets().find(sheetName);
    if (found == Sheets().end())
        return false;
    auto copy = std::make_shared<TextSpriteSheet>(*found->second);
    copy->Add(spriteName, std::move(sprite));
    found->second = std::move(copy);
    return true;
}

// The result points into the sheet, so it must not be kept past a Register, SetEntry or Unregister
// of that sheet unless the caller holds the sheet too.
const TextSprite* Find(const InlineSprite& sprite)
{
    const std::string_view name = sprite.Sheet.empty() ? std::string_view(DefaultSheetName) : sprite.Sheet;
    const auto sheet = Sheets().find(name);
    return sheet == Sheets().end() ? nullptr : sheet->second->Find(sprite.Name);
}

float Advance(int size)
{
    return static_cast<float>(size) + 2 * Margin(size);
}

float Advance(const TextSprite* sprite, int size)
{
    if (!sprite || !sprite->IsCutFromTexture())
        return Advance(size);
    // A region 64 high with an advance of 70 takes 35 at size 32; a negative advance counts as
    // zero.
    return std::max(0.0F, sprite->XAdvance) * static_cast<float>(size) / sprite->Region.Height;
}

float Margin(int size)
{
    return static_cast<float>(size) * 0.08F;
}

float Descent(int size)
{
    return static_cast<float>(size) * 0.16F;
}

} // namespace TextSprites

} // namespace ruvo::uikit

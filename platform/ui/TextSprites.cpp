#include "platform/ui/TextSprites.h"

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

/*
 * Copies downloaded icons into fixed slots of one texture and makes each available to rich text
 * under a numbered entry name. The slot layout comes from the public settings, either filled in by
 * the owner or set by UseDefaultSheet, and must be in place before AddSprite has any effect.
 * AddSprite checks the request, writes the pixels, sets the text entry, records the key in
 * CommodityStringHelper and finally advances the counter that picks the next slot.
 */
#include "features/economy/commodities/CommoditySpritesheetBuilder.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "platform/ui/TextSprites.h"

#include <cmath>

namespace ruvo::ui {

namespace {

constexpr int DefaultSlotPixels = 128;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("CommoditySpritesheetBuilder");
}

} // namespace

void CommoditySpritesheetBuilder::Awake()
{
    // Built from an empty owner, this pointer does not own the component, so the locator cannot
    // delete it. It does not keep the component alive either, which is why OnDestroy has to
    // withdraw it.
    CommonServiceFactory::Register<CommoditySpritesheetBuilder>(
        std::shared_ptr<CommoditySpritesheetBuilder>(std::shared_ptr<void>(), this));
}

void CommoditySpritesheetBuilder::OnDestroy()
{
    // Withdraws the registration only while it still points here, so a builder registered later
    // keeps its place.
    if (CommonServiceFactory::GetServiceIfExists<CommoditySpritesheetBuilder>() == this)
        CommonServiceFactory::Unregister<CommoditySpritesheetBuilder>();
}

// Replaces the texture and the slot layout but leaves the count of filled slots alone, so call it
// before the first AddSprite.
void CommoditySpritesheetBuilder::UseDefaultSheet()
{
    const int slots = CommodityStringHelper::DynamicSlotCount;
    _spritesheet
        = std::make_shared<uikit::Texture2D>(slots * DefaultSlotPixels, DefaultSlotPixels, "DynamicCommodities");
    _spriteAsset = uikit::TextSprites::DefaultSheetName;
    _spriteCoordinates.clear();
    for (int slot = 0; slot < slots; ++slot)
        _spriteCoordinates.push_back({static_cast<float>(slot * DefaultSlotPixels), 0});
    _spriteSize = {static_cast<float>(DefaultSlotPixels), static_cast<float>(DefaultSlotPixels)};
}

void CommoditySpritesheetBuilder::AddSprite(
    const std::shared_ptr<const uikit::Texture2D>& spriteImage, const std::optional<std::string>& commodityKey)
{
    // Without slots the builder is not set up; it returns before the check for a full sheet, which
    // would otherwise log an error.
    if (_spriteCoordinates.empty() || !spriteImage)
        return;
    if (_spritesAdded >= static_cast<std::int32_t>(_spriteCoordinates.size())) {
        Log()->Error("Trying to add a Sprite to the spritesheet when no empty dynamic sprite slots remain!");
        return;
    }
    // A key that already has a slot is not painted twice. A null or empty key does not count as
    // held, so it goes on to take a slot.
    if (CommodityStringHelper::HasDynamicCommodityKey(commodityKey) || !_spritesheet)
        return;
    const std::string key = commodityKey.value_or("");
    const auto slot = static_cast<std::size_t>(_spritesAdded);
    const uikit::Vector2 origin = _spriteCoordinates[slot];
    // Scene data: a slot that cannot be placed anywhere is refused rather than painted at an undefined place.
    if (!std::isfinite(origin.X) || !std::isfinite(origin.Y) || !std::isfinite(_spriteSize.X)
        || !std::isfinite(_spriteSize.Y) || _spriteSize.X < 1 || _spriteSize.Y < 1
        || _spriteSize.X > uikit::Texture2D::MaxSide || _spriteSize.Y > uikit::Texture2D::MaxSide) {
        Log()->Error("Dynamic sprite slot " + std::to_string(slot + 1) + " has no usable place in the spritesheet");
        return;
    }
    const int slotWidth = static_cast<int>(_spriteSize.X);
    const int slotHeight = static_cast<int>(_spriteSize.Y);
    const int width = spriteImage->Width();
    const int height = spriteImage->Height();

    int offsetX = 0;
    int offsetY = 0;
    // One smaller side is enough to centre both: a 96 pixel icon in a 128 pixel slot is offset by
    // 16, and a 12 x 4 icon in an 8 x 8 slot by -2 and 2. If neither side is smaller, the offsets
    // stay 0 and a larger icon keeps its smallest corner.
    if (width < slotWidth || height < slotHeight) {
        // Centred; a side larger than the slot gets a negative offset, which crops it evenly.
        offsetX = static_cast<int>(std::floor((slotWidth - width) * 0.5));
        offsetY = static_cast<int>(std::floor((slotHeight - height) * 0.5));
    } else if (width > slotWidth || height > slotHeight) {
        Log()->Warn("Sprite with commodityKey: " + key
            + " is larger than the specified dynamic sprite size limit. Either increase the maximum limit or downscale "
              "the sprite before adding it to the spritesheet. Sprite width: "
            + std::to_string(width) + "; sprite height: " + std::to_string(height)
            + "; max width: " + std::to_string(slotWidth) + "; max height: " + std::to_string(slotHeight));
    }

    uikit::TextSprite entry;
    entry.Texture = _spritesheet;
    entry.Region = {static_cast<float>(offsetX) + origin.X, static_cast<float>(offsetY) + origin.Y,
        static_cast<float>(width), static_cast<float>(height)};
    // The advance leaves 10 pixels after the icon: 106 for a width of 96.
    entry.XAdvance = static_cast<float>(width) + 10;
    entry.YOffset = static_cast<float>(height) * 0.8F;

    // Pixels outside the sheet are left out: the slot's coordinates are scene data, not checked against the sheet.
    auto& sheet = *_spritesheet;
    // Visits the whole slot, not just the icon, so old pixels around it become transparent.
    // Positions are computed as doubles and checked before the cast, because a huge coordinate
    // would not fit an int.
    for (int x = 0; x < slotWidth; ++x) {
        const double column = std::floor(static_cast<double>(origin.X) + x);
        if (column < 0 || column >= sheet.Width())
            continue;
        for (int y = 0; y < slotHeight; ++y) {
            const double row = std::floor(static_cast<double>(origin.Y) + y);
            if (row < 0 || row >= sheet.Height())
                continue;
            const bool inside = x >= offsetX && x < offsetX + width && y >= offsetY && y < offsetY + height;
            const engine::Color32 pixel
                = inside ? spriteImage->GetPixel(x - offsetX, y - offsetY) : engine::Color32 {0, 0, 0, 0};
            sheet.SetPixel(static_cast<int>(column), static_cast<int>(row), pixel);
        }
    }

    // Entry names count from 1, while the key slots in CommodityStringHelper count from 0.
    const std::string entryName = "DynamicCommodity_" + std::to_string(slot + 1);
    uikit::TextSprites::SetEntry(_spriteAsset, entryName, std::move(entry));
    CommodityStringHelper::SetDynamicCommodityContent(static_cast<std::int32_t>(slot), commodityKey);
    sheet.Apply();
    // Advanced last, so the refusals above leave the slot free for the next icon.
    ++_spritesAdded;
}

} // namespace ruvo::ui

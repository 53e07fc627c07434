/*
 * Fills a prize row and a name row from boxed records and builds the objects that show them. The
 * builders attach a view model to the cell's root and bind the child elements by property name, so
 * those names must match the ones given in Register. A prize picture comes either directly from
 * the built-in sheet or through the texture manager's callback; _imageDownloaded remembers which,
 * because only a downloaded picture is handed back. The _alive flag tells a late callback that its
 * cell is gone.
 */
#include "features/economy/commodities/CommodityCells.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Reflection.h"
#include "services/economy/CommodityService.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/theming/ITextureManager.h"

namespace ruvo::ui {

namespace {

// The size of the built-in icons of the cells, in pixels.
constexpr int IconPixels = 128;

// The default sheet's sprite that a commodity key shows, or none.
std::shared_ptr<uikit::Sprite> BuiltInIcon(const std::string& commodityKey)
{
    // Without the commodity service the key is still resolved, only with a null manifest.
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    const auto manifest = service ? service->CommodityManifest() : nullptr;
    const auto spriteKey = CommodityStringHelper::GetSpriteKey(commodityKey, std::nullopt, manifest);
    const auto found = CommodityStringHelper::Sprites().find(spriteKey);
    return found == CommodityStringHelper::Sprites().end()
        ? nullptr
        : CommoditySpriteSheets::ImageSprite(found->second, IconPixels);
}

} // namespace

void CommodityTextViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<CommodityTextViewModel, ViewModel>("CommodityTextViewModel")
        .Creatable()
        .Property("PrizeText", &CommodityTextViewModel::PrizeText)
        .Property("PrizeQuantity", &CommodityTextViewModel::PrizeQuantity)
        .Property("PrizeImage", &CommodityTextViewModel::PrizeImageValue);
}

void CommodityTextViewModel::SetData(const engine::Value& data)
{
    const CommodityText* text = data.TryGet<CommodityText>();
    // The shared pointer counts only when no plain record was boxed. A boxed null pointer leaves
    // text null and is ignored like foreign data.
    if (const auto* shared = data.TryGet<std::shared_ptr<CommodityText>>(); !text && shared)
        text = shared->get();
    if (!text)
        return;
    _data = *text;
    _prizeText = text->text;
    _prizeQuantity = std::to_string(text->quantity);
    // Has to run before the new picture is set: it relies on the sprite and the flag of the former
    // record, and a reused cell would otherwise lose track of its old download.
    ReleaseDownloadedImage();
    // The test is for presence, so a key that is present but empty still takes the built-in branch
    // and the address is not used.
    if (text->commodityKey) {
        _prizeImage = BuiltInIcon(*text->commodityKey);
    } else if (auto* textures = CommonServiceFactory::GetSeam<ITextureManager>()) {
        const std::weak_ptr<bool> alive = _alive;
        textures->GetSprite(text->url, this, false, [this, alive](std::shared_ptr<uikit::Sprite> sprite) {
            // The flag is checked before any member is touched, since this pointer dangles once
            // the cell is destroyed. A failed load arrives as null and leaves _imageDownloaded
            // false, so nothing is released for it.
            if (alive.expired())
                return;
            _prizeImage = std::move(sprite);
            _imageDownloaded = _prizeImage != nullptr;
        });
    }
    ViewModel::SetData(data);
}

std::string CommodityTextViewModel::PrizeQuantity() const
{
    std::int32_t quantity = 0;
    try {
        // The stored digits are parsed back before formatting: 1500 is kept as "1500" and shown as
        // "1.5K". Before the first SetData the text is empty and counts as 0; text that std::stoi
        // cannot read or fit makes it throw, which also ends as 0.
        quantity = _prizeQuantity.empty() ? 0 : std::stoi(_prizeQuantity);
    } catch (const std::exception&) {
        quantity = 0;
    }
    return CommodityStringHelper::ThousandsFormattedString(quantity);
}

void CommodityTextViewModel::ReleaseDownloadedImage()
{
    // The release names the same requester as the load did. The manager is looked up softly
    // because it may already be unregistered when the cell is destroyed.
    if (_imageDownloaded && _prizeImage)
        if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
            textures->ReleaseSprite(_prizeImage, this);
    _imageDownloaded = false;
    _prizeImage.reset();
}

void CommodityTextViewModel::OnDestroy()
{
    // Dropped before the release, so that an answer arriving from now on cannot put a picture back
    // into the cell.
    _alive.reset();
    ReleaseDownloadedImage();
    ViewModel::OnDestroy();
}

void CommodityNameViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<CommodityNameViewModel, ViewModel>("CommodityNameViewModel")
        .Creatable()
        .Property("CommodityName", &CommodityNameViewModel::CommodityName)
        .Property("IsLastInList", &CommodityNameViewModel::IsLastInList);
}

void CommodityNameViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // Data of another type keeps the former name and flag.
    if (const auto* name = data.TryGet<CommodityNameDto>()) {
        _name = name->Name;
        _isLastInList = name->IsLastInList;
    }
    RaiseAllPropertiesChanged();
}

std::vector<CommodityNameDto> CommodityNamesOf(const std::vector<std::string>& commodityKeys)
{
    std::vector<CommodityNameDto> names;
    // Three keys give the flags false, false, true; an empty list gives an empty result. A key
    // without a plural name keeps its row with an empty name, so row i still belongs to key i.
    for (std::size_t i = 0; i < commodityKeys.size(); ++i)
        names.push_back({CommodityStringHelper::GetPluralCommodityName(commodityKeys[i]).value_or(""),
            i + 1 == commodityKeys.size()});
    return names;
}

namespace CommodityCellTemplates {

using namespace scenes;

CommodityTextViewModel& BuildCommodityTextCell(engine::World& world, engine::GameObject& parent)
{
    auto& cell = AddPanel(world, parent, "CommodityTextCell", Centered(TextCellWidth, TextCellHeight), Palette::Deep);
    auto& model = cell.GetGameObject().AddComponent<CommodityTextViewModel>();
    // The picture spans 12 to 84 from the left edge (12 + 72), and the text below starts at 96,
    // which leaves a gap of 12 between them.
    auto& picture
        = AddRect(world, cell.GetGameObject(), "PrizeImage", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {12, 0}, {72, 72}});
    picture.AddComponent<uikit::Image>();
    picture.AddComponent<ImageBinding>().propertyName = "PrizeImage";
    AddBoundLabel(world, cell.GetGameObject(), "PrizeText", {{0, 0.5F}, {1, 1}, {0, 0}, {96, 0}, {-180, -8}},
        "PrizeText", 24, Palette::White, uikit::TextAnchor::MiddleLeft);
    AddBoundLabel(world, cell.GetGameObject(), "PrizeQuantity", {{1, 0}, {1, 1}, {1, 0.5F}, {-12, 0}, {90, 0}},
        "PrizeQuantity", 30, Palette::Gold, uikit::TextAnchor::MiddleRight);
    return model;
}

CommodityNameViewModel& BuildCommodityNameCell(engine::World& world, engine::GameObject& parent)
{
    auto& cell = AddRect(world, parent, "CommodityNameCell", Centered(NameCellWidth, NameCellHeight));
    auto& model = cell.AddComponent<CommodityNameViewModel>();
    AddBoundLabel(world, cell, "CommodityName", Stretch(), "CommodityName", 26, Palette::Paper);
    auto& separator = AddPanel(world, cell, "Separator", BottomBand(3), Palette::Gold);
    // The last argument inverts the binding: the line is active while IsLastInList is false.
    BindActive(separator.GetGameObject(), "IsLastInList", true);
    return model;
}

} // namespace CommodityCellTemplates

} // namespace ruvo::ui

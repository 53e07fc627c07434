#pragma once

// The two list cells of commodity texts and their templates built in code.
//
// CommodityTextViewModel shows a prize: its text, its quantity (in the thousands form) and its picture, the
// built-in icon of its commodity key or, without a key, the image at its address (loaded through the texture
// manager, with the cell as requester, and released when the cell goes).
//
// CommodityNameViewModel shows one commodity name and whether it is the last of its list (the list's separator
// hides on the last). Main thread.

#include "platform/engine/World.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

struct CommodityText {
    CommodityText() = default;
    CommodityText(std::string text, std::int32_t quantity, std::optional<std::string> commodityKey, std::string url)
        : text(std::move(text))
        , quantity(quantity)
        , commodityKey(std::move(commodityKey))
        , url(std::move(url))
    { }
    std::string text;
    std::int32_t quantity = 0;
    std::optional<std::string> commodityKey;
    std::string url;
};

struct CommodityNameDto {
    std::string Name;
    bool IsLastInList = false;
};

class CommodityTextViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Takes a CommodityText (boxed, or a boxed shared pointer to one); other data is ignored.
    void SetData(const engine::Value& data) override;

    const std::string& PrizeText() const { return _prizeText; }
    // The quantity in its thousands form.
    std::string PrizeQuantity() const;
    const std::shared_ptr<uikit::Sprite>& PrizeImage() const { return _prizeImage; }
    engine::Value PrizeImageValue() const { return engine::Value::Boxed(_prizeImage); }

protected:
    void OnDestroy() override;

private:
    void ReleaseDownloadedImage();

    std::optional<CommodityText> _data;
    std::string _prizeText;
    std::string _prizeQuantity;
    std::shared_ptr<uikit::Sprite> _prizeImage;
    bool _imageDownloaded = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class CommodityNameViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Takes a CommodityNameDto (boxed); always announces every property.
    void SetData(const engine::Value& data) override;

    const std::string& CommodityName() const { return _name; }
    bool IsLastInList() const { return _isLastInList; }

private:
    std::string _name;
    bool _isLastInList = false;
};

// One record per key: its plural name, the last one marked.
std::vector<CommodityNameDto> CommodityNamesOf(const std::vector<std::string>& commodityKeys);

namespace CommodityCellTemplates {
inline constexpr float TextCellWidth = 360;
inline constexpr float TextCellHeight = 96;
inline constexpr float NameCellWidth = 300;
inline constexpr float NameCellHeight = 56;
// A prize row: the picture on the left ("PrizeImage"), the text ("PrizeText") and the quantity ("PrizeQuantity").
CommodityTextViewModel& BuildCommodityTextCell(engine::World& world, engine::GameObject& parent);
// A name row ("CommodityName") with a separator line under it that hides on the last row ("IsLastInList").
CommodityNameViewModel& BuildCommodityNameCell(engine::World& world, engine::GameObject& parent);
} // namespace CommodityCellTemplates

} // namespace ruvo::ui

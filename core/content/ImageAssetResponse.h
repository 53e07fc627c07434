#pragma once

// The image-asset lists: per kind of asset, the images the server configures, by key and address.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

struct ImageAssetDto {
    std::optional<std::string> AssetType;
    std::optional<std::string> Key;
    std::optional<std::string> Url;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &ImageAssetDto::AssetType), Field(2, &ImageAssetDto::Key), Field(3, &ImageAssetDto::Url));
    }
};
RUVO_WIRE_DECLARE(476, ImageAssetDto);

// The image assets of one kind, reply of GET "image-asset/list/{0}".
struct ImageAssetResponse {
    std::optional<std::string> AssetType;
    std::optional<std::string> Version;
    std::optional<std::vector<std::shared_ptr<ImageAssetDto>>> ImageAssets;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ImageAssetResponse::AssetType), Field(2, &ImageAssetResponse::Version),
            Field(3, &ImageAssetResponse::ImageAssets));
    }
};
RUVO_WIRE_DECLARE(477, ImageAssetResponse);
RUVO_WIRE_DECLARE(478, Response<ImageAssetResponse>);

} // namespace ruvo

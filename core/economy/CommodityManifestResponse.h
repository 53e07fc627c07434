#pragma once

#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The commodity catalogue, generic in the commodity definition type: commodity key to definition,
// and the catalogue's version. Each definition type registers its own instance.
template<class T> struct CommodityManifestResponse {
    std::optional<std::map<std::string, std::shared_ptr<T>>> AllCommodities;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &CommodityManifestResponse::AllCommodities), Field(2, &CommodityManifestResponse::Version));
    }
};

} // namespace ruvo

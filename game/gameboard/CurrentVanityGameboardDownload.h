#pragma once

// The vanity gameboard skin download under way, as the commodity asset manager publishes it for the splash screen:
// the content item being downloaded (compared by identity), the gameboard's key, its size in decimal megabytes (-1
// until the download reports it) and its progress from 0 to 1. Plain storage; main thread.

#include "core/content/GetContentResponse.h"

#include <memory>
#include <string>

namespace ruvo {

struct CurrentVanityGameboardDownload {
    std::shared_ptr<ruvo::ContentItem> ContentItem;
    std::string CommodityKey;
    float DownloadSize = -1;
    float DownloadProgress = 0;
};

} // namespace ruvo

/*
 * Models the content manifest as two wire records, a GetContentResponse that holds a list of
 * shared ContentItem pointers. Each record's WireFields ties field numbers to members, and the
 * declaration after it gives the record its message key. Optional members can be absent, while the
 * plain numbers and flags start at 0 or false and are written even then.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One downloadable package of the content manifest. A change of Url or TimeStamp makes a cached
// copy stale.
struct ContentItem {
    std::optional<std::string> Item;
    std::optional<std::string> Url;
    std::optional<std::map<std::string, std::string>> Metadata;
    std::optional<std::string> ThumbnailSmallUrl;
    std::optional<std::string> ThumbnailMediumUrl;
    std::optional<std::string> ThumbnailLargeUrl;
    std::int32_t TimeStamp = 0;
    std::int64_t ContentSizeBytes = 0;
    bool IsBundledWithClient = false;
    // Optional, unlike the other numbers, so that an id of 0 differs from no id.
    std::optional<std::int32_t> Id;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = ContentItem;
        // Encoded data finds a member by its number, so renumbering breaks data already written.
        // TimeStamp is field 7, which gives the tag 38.
        return Fields(Field(1, &C::Item), Field(2, &C::Url), Field(3, &C::Metadata), Field(4, &C::ThumbnailSmallUrl),
            Field(5, &C::ThumbnailMediumUrl), Field(6, &C::ThumbnailLargeUrl), Field(7, &C::TimeStamp),
            Field(8, &C::ContentSizeBytes), Field(9, &C::IsBundledWithClient), Field(10, &C::Id));
    }
};
RUVO_WIRE_DECLARE(91, ContentItem);

// The content manifest, reply of GET "content/{0}/{1}".
struct GetContentResponse {
    // An absent list and an empty one differ here, so test the optional before dereferencing it.
    std::optional<std::vector<std::shared_ptr<ContentItem>>> Content;
    std::optional<std::string> Version;
    std::optional<std::string> GameVersion;
    bool EnableCriticalPackages = false;
    bool EnableDownloadConfirmation = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GetContentResponse::Content), Field(2, &GetContentResponse::Version),
            Field(3, &GetContentResponse::GameVersion), Field(4, &GetContentResponse::EnableCriticalPackages),
            Field(5, &GetContentResponse::EnableDownloadConfirmation));
    }
};
RUVO_WIRE_DECLARE(94, GetContentResponse);
RUVO_WIRE_DECLARE(95, Response<GetContentResponse>);

} // namespace ruvo

#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <optional>

namespace ruvo {

// The request body that carries the bytes of an encoded image (the profile picture upload).
class ImageUpload : public Request {
public:
    ImageUpload() = default;

    std::optional<Bytes> ImageStream;

    // The wire sees the bytes through these: a field that arrives more than once is appended to
    // what the record already holds, in arrival order.
    std::optional<Bytes> WireImageStream() const { return ImageStream; }
    void AppendWireImageStream(std::optional<Bytes> bytes)
    {
        if (!bytes)
            return;
        if (!ImageStream)
            ImageStream = std::move(bytes);
        else
            ImageStream->insert(ImageStream->end(), bytes->begin(), bytes->end());
    }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Property(1, &ImageUpload::WireImageStream, &ImageUpload::AppendWireImageStream));
    }
};
RUVO_WIRE_DECLARE(333, ImageUpload);

} // namespace ruvo

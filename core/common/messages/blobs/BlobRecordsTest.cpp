/*
 * Checks the encoding of the blob store, attachment and image upload records, above all which
 * fields are written when absent or zero.
 */
#include "core/common/messages/blobs/AttachmentCreateRequest.h"
#include "core/common/messages/blobs/BlobStorePutRequest.h"
#include "core/common/messages/blobs/BlobStoreResponse.h"
#include "core/common/messages/blobs/ImageUpload.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(BlobRecords, BlobStoreRequestsWriteTheirDateAndVersionByTheRules)
{
    Bytes request = BytesOf(BlobStoreRequest {});
    ASSERT_GE(request.size(), 2u);
    EXPECT_EQ(request[0], 0x0A); // the date-time, and nothing else
    // One tag byte, one length byte and the payload: this holds while the length fits a single
    // byte, below 128.
    EXPECT_EQ(request.size(), 2u + request[1]);

    BlobStorePutRequest put;
    // Zero is a present value and is written; only a reset Version leaves the field out.
    put.Version = 0;
    EXPECT_EQ(BytesOf(put), Concat({request, {0xB0, 0x06, 0x00}}));
    put.Version.reset();
    EXPECT_EQ(BytesOf(put), request);
    EXPECT_FALSE(ValueOf<BlobStorePutRequest>(BytesOf(put)).Version);

    // The reference has the base type but the object is a put request, so the base's writer must
    // refuse it and not drop the derived fields.
    const BlobStoreRequest& asBase = put;
    EXPECT_EQ(WriteWire(asBase).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);

    BlobStoreResponse stored;
    stored.Version = 3;
    EXPECT_EQ(ValueOf<BlobStoreResponse>(BytesOf(stored)).Version, 3);
}

TEST(BlobRecords, AttachmentWithMimeTypeOnly)
{
    AttachmentCreateRequest attachment;
    attachment.MimeType = "image/png";
    EXPECT_EQ(BytesOf(attachment), Delimited({0x12}, Text("image/png")));
}

TEST(BlobRecords, ImageUploadConcatenatesRepeatedBytes)
{
    EXPECT_EQ(BytesOf(ImageUpload {}), Bytes {});

    // Two chunks of field 1, of 3 and 2 bytes, must join into five.
    auto image = ValueOf<ImageUpload>({0x0A, 0x03, 1, 2, 3, 0x0A, 0x02, 4, 5});
    EXPECT_EQ(image.ImageStream, (Bytes {1, 2, 3, 4, 5}));

    ImageUpload upload;
    upload.ImageStream = Bytes {0xFF, 0xD8, 0xFF};
    EXPECT_EQ(BytesOf(upload), (Bytes {0x0A, 0x03, 0xFF, 0xD8, 0xFF}));
}

} // namespace
} // namespace ruvo

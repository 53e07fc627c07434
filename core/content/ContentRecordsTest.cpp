/*
 * Checks how the content manifest and the image-asset list are encoded and read back. Default
 * records show which members are written even when untouched, and filled ones make a full round
 * trip through nested lists of shared pointers. The manifest's plain numbers and flags appear as
 * zeros, whereas an empty image-asset list encodes to no bytes.
 */
#include "core/content/GetContentResponse.h"
#include "core/content/ImageAssetResponse.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(ContentRecords, ManifestRoundTripsAndWritesItsScalarsAlways)
{
    // Tags 38, 40 and 48 are fields 7, 8 and 9: time stamp, size and bundled flag. The optional
    // Id, field 10, leaves no trace while unset.
    EXPECT_EQ(BytesOf(ContentItem {}), Hex("38 00 40 00 48 00"));
    EXPECT_EQ(BytesOf(GetContentResponse {}), Hex("20 00 28 00"));

    auto item = std::make_shared<ContentItem>();
    item->Item = "InlineIcons>dice";
    item->Url = "https://cdn.test.invalid/a.zip";
    item->TimeStamp = 5;
    item->Id = 0;
    GetContentResponse manifest;
    manifest.Content = std::vector<std::shared_ptr<ContentItem>> {item};
    manifest.Version = "17";
    auto back = ValueOf<GetContentResponse>(BytesOf(manifest));
    // ASSERT ends the test here on a wrong size, before at(0) could throw on an empty list.
    ASSERT_EQ(back.Content->size(), 1U);
    EXPECT_EQ(back.Content->at(0)->Item, "InlineIcons>dice");
    EXPECT_EQ(back.Content->at(0)->TimeStamp, 5);
    EXPECT_EQ(back.Content->at(0)->Id, 0) << "an id of 0 is present, not absent";
    EXPECT_EQ(back.Version, "17");
    EXPECT_EQ(wire::KeyOf<GetContentResponse>, 94);
}

TEST(ContentRecords, ImageAssetListWritesOnlyWhatIsSetAndReadsBack)
{
    EXPECT_EQ(BytesOf(ImageAssetResponse {}), Hex(""));
    ImageAssetDto asset;
    asset.Key = "k";
    asset.Url = "u";
    // 12 01 6B is field 2, length 1, "k"; 1A 01 75 is field 3 with "u".
    EXPECT_EQ(BytesOf(asset), Hex("12 01 6B 1A 01 75"));

    ImageAssetResponse list;
    list.AssetType = "Store";
    list.ImageAssets = std::vector<std::shared_ptr<ImageAssetDto>> {std::make_shared<ImageAssetDto>(asset)};
    auto back = ValueOf<ImageAssetResponse>(BytesOf(list));
    EXPECT_EQ(back.AssetType, "Store");
    EXPECT_FALSE(back.Version.has_value());
    ASSERT_EQ(back.ImageAssets->size(), 1U);
    EXPECT_EQ(back.ImageAssets->at(0)->Key, "k");
    EXPECT_EQ(back.ImageAssets->at(0)->Url, "u");
    EXPECT_FALSE(back.ImageAssets->at(0)->AssetType.has_value());
}

} // namespace
} // namespace ruvo

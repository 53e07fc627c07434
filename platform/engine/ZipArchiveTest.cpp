/*
 * Checks each limit of ZipArchive::Open just below and then exactly at what a small archive of two
 * entries needs.
 */
#include "platform/engine/ZipArchive.h"

#include "testing/ZipWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ruvo::engine {
namespace {

using ::testing::HasSubstr;

TEST(ZipArchive, TheLimitsRefuseTheWholeArchiveBeforeAnythingIsRead)
{
    const auto bytes = testing::ZipBytes({{"a.txt", std::string(10, 'a')}, {"b.txt", std::string(10, 'b')}});
    struct Case {
        ZipLimits Limits;
        const char* Error;
    };
    // The archive holds two entries of 10 bytes: 10 is over 9, 10 + 10 is over 19, and 2 entries
    // are over 1. The other limits in each case are wide enough not to interfere.
    for (const Case& c : std::vector<Case> {{{9, 100, 10}, "is too big"}, {{10, 19, 10}, "unpacks to more than 19"},
             {{10, 20, 1}, "too many entries"}}) {
        std::string error;
        EXPECT_EQ(ZipArchive::Open(bytes, c.Limits, error), nullptr) << c.Error;
        EXPECT_THAT(error, HasSubstr(c.Error));
    }
    std::string error;
    const auto archive = ZipArchive::Open(bytes, {10, 20, 2}, error);
    ASSERT_NE(archive, nullptr) << error;
    EXPECT_EQ(archive->Read(*archive->Locate("b.txt"), 10, error), std::vector<std::uint8_t>(10, 'b'));
}

} // namespace
} // namespace ruvo::engine

#include "services/core/ObfuscatedFileStream.h"
#include "services/core/ObfuscatedStream.h"
#include "services/core/StorageTestFixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sys/stat.h>

namespace ruvo {
namespace {

using ObfuscatedFileStreamTest = testing::StorageFixture;

std::vector<std::uint8_t> Sample(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t {0});
    return bytes;
}

TEST_F(ObfuscatedFileStreamTest, WritesScrambledBytesAndReadsThemBackInAnyPieceSize)
{
    const auto plain = Sample(10000);
    const auto path = DataFolder() / "Sample.dat";
    {
        auto stream = ObfuscatedFileStream::Write(path);
        auto buffer = plain;
        stream->Write(buffer, 0, static_cast<std::int32_t>(buffer.size()));
        EXPECT_EQ(buffer, Scrambled(plain)); // the caller's buffer is left scrambled
        stream->WriteByte(0x42);
        stream->Commit();
    }
    auto expected = plain;
    expected.push_back(0x42);
    EXPECT_EQ(ReadRaw(path), Scrambled(expected));

    struct stat info { };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);

    for (std::int32_t piece : {1, 7, 4096}) {
        auto stream = ObfuscatedFileStream::Read(path);
        std::vector<std::uint8_t> got;
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(piece) + 3);
        while (auto n = stream->Read(buffer, 3, piece)) {
            got.insert(got.end(), buffer.begin() + 3, buffer.begin() + 3 + n);
        }
        EXPECT_EQ(got, expected) << "piece " << piece;
        EXPECT_EQ(stream->ReadByte(), -1);
    }
    auto stream = ObfuscatedFileStream::Read(path);
    EXPECT_EQ(stream->ReadByte(), 0);
    EXPECT_EQ(stream->ReadByte(), 1);
    EXPECT_THROW(ObfuscatedFileStream::Read(DataFolder() / "Missing.dat"), std::system_error);
}

TEST_F(ObfuscatedFileStreamTest, AnUncommittedWriteLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const auto path = DataFolder() / "Kept.dat";
    WriteRaw(path, {1, 2, 3});
    {
        auto stream = ObfuscatedFileStream::Write(path);
        auto buffer = Sample(64);
        stream->Write(buffer, 0, 64);
        // Destroyed without Commit: what a failure in the middle of a save does.
    }
    EXPECT_EQ(ReadRaw(path), (std::vector<std::uint8_t> {1, 2, 3}));
    EXPECT_EQ(Entries(DataFolder()), (std::vector<std::string> {"Kept.dat"}));
    EXPECT_THROW(ObfuscatedFileStream::Write(DataFolder() / "NoSuchFolder" / "x.dat"), std::system_error);
}

TEST_F(ObfuscatedFileStreamTest, MemoryStreamScramblesLikeTheFileStream)
{
    const auto plain = Sample(300);
    ObfuscatedStream written;
    auto buffer = plain;
    written.Write(buffer, 0, 300);
    EXPECT_EQ(buffer, Scrambled(plain));
    EXPECT_EQ(written.ToArray(), Scrambled(plain));

    // A stream over a slice of scrambled bytes reads them unscrambled, in pieces, and reports its end.
    auto raw = Scrambled(plain);
    raw.insert(raw.begin(), 0xEE);
    ObfuscatedStream reader(raw, 1, 300);
    std::vector<std::uint8_t> got;
    std::vector<std::uint8_t> piece(7);
    while (auto n = reader.Read(piece, 0, 7)) {
        got.insert(got.end(), piece.begin(), piece.begin() + n);
    }
    EXPECT_EQ(got, plain);
    EXPECT_EQ(reader.ReadByte(), -1);
    reader.SetPosition(0);
    EXPECT_EQ(reader.ReadByte(), plain[0]);
    std::vector<std::uint8_t> tooMuch(300);
    EXPECT_THROW(reader.Write(tooMuch, 0, 300), std::length_error);
    EXPECT_THROW(ObfuscatedStream(raw, 2, 300), std::out_of_range);
}

} // namespace
} // namespace ruvo

#include "services/core/ObfuscatedFileStream.h"

#include "core/common/ObfuscatorUtility.h"
#include "platform/crypto/HexDigit.h"
#include "platform/engine/SafeFile.h"

#include <array>
#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ruvo {

namespace {

[[noreturn]] void ThrowErrno(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

void CheckRange(std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t count)
{
    if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) > buffer.size()
        || static_cast<std::size_t>(count) > buffer.size() - static_cast<std::size_t>(offset)) {
        throw std::out_of_range("Offset and count were out of bounds for the array");
    }
}

constexpr std::string_view DigestSuffix = ".sha256";
constexpr std::string_view DigestLinePrefix = "sha256 ";
// A digest file holds two lines; anything far larger is not one.
constexpr std::uint64_t MaxDigestFileBytes = 4096;
constexpr std::size_t MaxDigestLines = 2;

std::string DigestLine(const crypto::Sha256Digest& digest)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string line(DigestLinePrefix);
    for (std::uint8_t b : digest) {
        line += Hex[b >> 4];
        line += Hex[b & 0x0F];
    }
    line += '\n';
    return line;
}

// The digests a digest file lists, newest first; none when the text is not a digest file.
std::optional<std::vector<crypto::Sha256Digest>> ParseDigests(std::string_view text)
{
    std::vector<crypto::Sha256Digest> digests;
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos || digests.size() == MaxDigestLines) {
            return std::nullopt;
        }
        const auto line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (!line.starts_with(DigestLinePrefix) || line.size() != DigestLinePrefix.size() + 64) {
            return std::nullopt;
        }
        crypto::Sha256Digest digest {};
        for (std::size_t i = 0; i < digest.size(); ++i) {
            const int high = crypto::HexValue(line[DigestLinePrefix.size() + 2 * i]);
            const int low = crypto::HexValue(line[DigestLinePrefix.size() + 2 * i + 1]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            digest[i] = static_cast<std::uint8_t>(high << 4 | low);
        }
        digests.push_back(digest);
    }
    if (digests.empty()) {
        return std::nullopt;
    }
    return digests;
}

// The digests of the stored file's digest file: none when there is no digest file; throws StoredFileDamaged
// when there is one that cannot be read or is not a digest file.
std::optional<std::vector<crypto::Sha256Digest>> ReadDigests(const std::filesystem::path& digestPath)
{
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = engine::SafeFile::ReadRegularFile(digestPath, MaxDigestFileBytes);
    } catch (const std::exception& e) {
        throw StoredFileDamaged(std::string("its digest file cannot be read: ") + e.what());
    }
    if (!bytes) {
        return std::nullopt;
    }
    auto digests = ParseDigests({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    if (!digests) {
        throw StoredFileDamaged("its digest file is damaged");
    }
    return digests;
}

} // namespace

std::filesystem::path ObfuscatedFileStream::DigestPathFor(const std::filesystem::path& path)
{
    auto digestPath = path;
    digestPath += DigestSuffix;
    return digestPath;
}

bool ObfuscatedFileStream::Remove(const std::filesystem::path& path, std::error_code& error)
{
    // The content first: a digest file left without its content vouches for nothing and is replaced by the
    // next save.
    std::filesystem::remove(path, error);
    if (error) {
        return false;
    }
    std::filesystem::remove(DigestPathFor(path), error);
    return !error;
}

ObfuscatedFileStream::ObfuscatedFileStream(int fd, std::filesystem::path path, std::filesystem::path temporaryPath)
    : _fd(fd)
    , _path(std::move(path))
    , _temporaryPath(std::move(temporaryPath))
{ }

std::unique_ptr<ObfuscatedFileStream> ObfuscatedFileStream::Write(const std::filesystem::path& path)
{
    if (path.empty() || !path.has_filename()) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "Cannot write " + path.string());
    }
    auto temporary = engine::SafeFile::TemporaryPathFor(path);
    int fd = -1;
    try {
        fd = engine::SafeFile::CreateExclusive(temporary);
    } catch (const std::system_error& e) {
        throw std::system_error(e.code(), "Cannot create a temporary file for " + path.string());
    }
    return std::unique_ptr<ObfuscatedFileStream>(new ObfuscatedFileStream(fd, path, std::move(temporary)));
}

std::unique_ptr<ObfuscatedFileStream> ObfuscatedFileStream::Read(const std::filesystem::path& path)
{
    const auto file = engine::SafeFile::OpenRegularForReading(path);
    return std::unique_ptr<ObfuscatedFileStream>(new ObfuscatedFileStream(file.Fd, path, {}));
}

ObfuscatedFileStream::~ObfuscatedFileStream()
{
    Close();
}

void ObfuscatedFileStream::RequireOpen() const
{
    if (_fd < 0) {
        throw std::logic_error("Cannot access a closed file.");
    }
}

std::int32_t ObfuscatedFileStream::Read(std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t count)
{
    CheckRange(buffer, offset, count);
    RequireOpen();
    if (count == 0) {
        return 0;
    }
    ssize_t got = 0;
    do {
        got = ::read(_fd, buffer.data() + offset, static_cast<std::size_t>(count));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        ThrowErrno(errno, "Cannot read " + _path.string());
    }
    _digest.Update(std::span<const std::uint8_t>(buffer.data() + offset, static_cast<std::size_t>(got)));
    _read += got;
    ObfuscatorUtility::Obfuscate(buffer, offset, static_cast<std::int32_t>(got));
    return static_cast<std::int32_t>(got);
}

int ObfuscatedFileStream::ReadByte()
{
    std::array<std::uint8_t, 1> one {};
    return Read(one, 0, 1) == 1 ? one[0] : -1;
}

void ObfuscatedFileStream::Write(std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t count)
{
    CheckRange(buffer, offset, count);
    RequireOpen();
    if (_temporaryPath.empty()) {
        throw std::logic_error("Stream does not support writing.");
    }
    ObfuscatorUtility::Obfuscate(buffer, offset, count);
    const std::span<const std::uint8_t> stored(buffer.data() + offset, static_cast<std::size_t>(count));
    engine::SafeFile::WriteAll(_fd, stored, _path);
    _digest.Update(stored);
    _written += count;
}

void ObfuscatedFileStream::WriteByte(std::uint8_t value)
{
    std::array<std::uint8_t, 1> one {value};
    Write(one, 0, 1);
}

std::int64_t ObfuscatedFileStream::Length() const
{
    RequireOpen();
    if (!_temporaryPath.empty()) {
        return _written;
    }
    struct stat info { };
    if (::fstat(_fd, &info) != 0) {
        ThrowErrno(errno, "Cannot read the size of " + _path.string());
    }
    return static_cast<std::int64_t>(info.st_size);
}

void ObfuscatedFileStream::Commit()
{
    RequireOpen();
    if (_temporaryPath.empty()) {
        throw std::logic_error("Only a write stream can be committed.");
    }
    // The data must be on the disk before the rename makes it the file, or a crash could leave the new
    // name pointing at an empty file.
    if (::fsync(_fd) != 0) {
        ThrowErrno(errno, "Cannot flush " + _path.string());
    }
    int fd = _fd;
    _fd = -1;
    const auto temporary = std::exchange(_temporaryPath, {});
    std::filesystem::path digestTemporary;
    try {
        if (::close(fd) != 0) {
            ThrowErrno(errno, "Cannot close " + _path.string());
        }
        // The digest file lists the new content and the one it replaces, and is renamed first, so that
        // whichever of the two the target holds after a crash between the renames reads as good. When
        // there is no digest of the old content (a file written before digests), the content goes first
        // instead: a crash between then leaves the new content without a digest file, which reads.
        const auto digestPath = DigestPathFor(_path);
        std::string digests = DigestLine(_digest.Finish());
        bool vouchesForOld = false;
        try {
            if (auto previous = ReadDigests(digestPath)) {
                digests += DigestLine(previous->front());
                vouchesForOld = true;
            }
        } catch (const StoredFileDamaged&) {
            // A damaged digest file is simply replaced.
        }
        digestTemporary = engine::SafeFile::TemporaryPathFor(digestPath);
        int digestFd = engine::SafeFile::CreateExclusive(digestTemporary);
        try {
            engine::SafeFile::WriteAll(
                digestFd, {reinterpret_cast<const std::uint8_t*>(digests.data()), digests.size()}, digestPath);
            if (::fsync(digestFd) != 0) {
                ThrowErrno(errno, "Cannot flush " + digestPath.string());
            }
        } catch (...) {
            ::close(digestFd);
            throw;
        }
        if (::close(digestFd) != 0) {
            ThrowErrno(errno, "Cannot close " + digestPath.string());
        }
        auto renameDigest = [&] {
            if (::rename(digestTemporary.c_str(), digestPath.c_str()) != 0) {
                ThrowErrno(errno, "Cannot replace " + digestPath.string());
            }
            digestTemporary.clear();
        };
        if (vouchesForOld) {
            renameDigest();
        }
        if (::rename(temporary.c_str(), _path.c_str()) != 0) {
            ThrowErrno(errno, "Cannot replace " + _path.string());
        }
        if (!vouchesForOld) {
            renameDigest();
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        if (!digestTemporary.empty()) {
            ::unlink(digestTemporary.c_str());
        }
        throw;
    }
    // Without this a power cut could undo the renames.
    engine::SafeFile::SyncFolder(_path.parent_path());
}

void ObfuscatedFileStream::CheckIntegrity()
{
    RequireOpen();
    if (!_temporaryPath.empty()) {
        throw std::logic_error("Only a read stream can be checked.");
    }
    const auto length = Length();
    if (_read != length) {
        throw StoredFileDamaged("it was not read to its end");
    }
    auto digests = ReadDigests(DigestPathFor(_path));
    if (!digests) {
        if (length == 0) {
            throw StoredFileDamaged("it is empty and has no digest file");
        }
        return; // written before digests existed
    }
    const auto digest = _digest.Finish();
    for (const auto& vouched : *digests) {
        if (vouched == digest) {
            return;
        }
    }
    throw StoredFileDamaged("its content does not match its digest");
}

void ObfuscatedFileStream::Close()
{
    if (_fd < 0) {
        return;
    }
    ::close(_fd);
    _fd = -1;
    if (!_temporaryPath.empty()) {
        ::unlink(_temporaryPath.c_str());
        _temporaryPath.clear();
    }
}

} // namespace ruvo

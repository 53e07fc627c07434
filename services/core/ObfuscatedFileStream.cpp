#include "services/core/ObfuscatedFileStream.h"

#include "core/common/ObfuscatorUtility.h"
#include "platform/crypto/SecureRandom.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

// A name beside the target that no stored file uses: hidden, random, and ending in ".tmp".
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path)
{
    std::array<std::uint8_t, 8> random {};
    crypto::FillSecureRandom(random);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string suffix;
    for (std::uint8_t b : random) {
        suffix += Hex[b >> 4];
        suffix += Hex[b & 0x0F];
    }
    auto name = "." + path.filename().string() + "." + suffix + ".tmp";
    return path.parent_path() / name;
}

} // namespace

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
    auto temporary = TemporaryPathFor(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        ThrowErrno(errno, "Cannot create a temporary file for " + path.string());
    }
    return std::unique_ptr<ObfuscatedFileStream>(new ObfuscatedFileStream(fd, path, std::move(temporary)));
}

std::unique_ptr<ObfuscatedFileStream> ObfuscatedFileStream::Read(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ThrowErrno(errno, "Cannot open " + path.string());
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        int error = errno;
        ::close(fd);
        ThrowErrno(error, "Cannot open " + path.string());
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        ThrowErrno(EISDIR, "Not a file: " + path.string());
    }
    return std::unique_ptr<ObfuscatedFileStream>(new ObfuscatedFileStream(fd, path, {}));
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
    const std::uint8_t* data = buffer.data() + offset;
    std::size_t left = static_cast<std::size_t>(count);
    while (left > 0) {
        ssize_t put = ::write(_fd, data, left);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(errno, "Cannot write " + _path.string());
        }
        data += put;
        left -= static_cast<std::size_t>(put);
        _written += put;
    }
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
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(_temporaryPath.c_str());
        ThrowErrno(error, "Cannot close " + _path.string());
    }
    if (::rename(_temporaryPath.c_str(), _path.c_str()) != 0) {
        int error = errno;
        ::unlink(_temporaryPath.c_str());
        ThrowErrno(error, "Cannot replace " + _path.string());
    }
    _temporaryPath.clear();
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

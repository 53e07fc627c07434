/*
 * Turns RGBA images into PNG bytes or files and back, with refused input and libpng failures
 * returned as error values. Encode and Decode work in memory through libpng's simplified interface
 * and share one size check; WriteFile and ReadFile wrap them with the file access and turn its
 * exceptions into error texts. WriteFile encodes before it touches the disk, so a refused image
 * creates no file.
 */
#include "platform/ui/Png.h"

#include "platform/engine/SafeFile.h"

#include <png.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

namespace ruvo::uikit::Png {

namespace {
template<class T> Result<T> Fail(std::string error)
{
    Result<T> result;
    result.error = std::move(error);
    return result;
}

bool SizeAllowed(std::int64_t width, std::int64_t height)
{
    // 8192 x 2048 is exactly MaxPixels (16777216) and passes; 8192 x 2049 is refused although both
    // sides are allowed.
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide && width * height <= MaxPixels;
}
} // namespace

// The simplified libpng interface reports errors through the image's message and never longjmps into our frames.
Result<std::vector<std::uint8_t>> Encode(const media::RgbaImage& image)
{
    if (!SizeAllowed(image.width, image.height))
        return Fail<std::vector<std::uint8_t>>("image size out of range");
    // Four bytes per pixel: 7 x 5 needs 140. libpng goes by the stated size, so a shorter buffer
    // would be read past its end.
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return Fail<std::vector<std::uint8_t>>("pixels do not match the image size");
    png_image png;
    // libpng wants the structure zeroed and the version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng reports the size needed; the second call writes into memory of
    // that size.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
        return Fail<std::vector<std::uint8_t>>(std::string("png: ") + png.message);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
        return Fail<std::vector<std::uint8_t>>(std::string("png: ") + png.message);
    // The second call has put the number of bytes written into size.
    bytes.resize(size);
    Result<std::vector<std::uint8_t>> result;
    result.value = std::move(bytes);
    return result;
}

Result<media::RgbaImage> Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return Fail<media::RgbaImage>("png: no data");
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    // Reads the header, so the size can be checked before the pixels are allocated.
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return Fail<media::RgbaImage>(std::string("png: ") + png.message);
    if (!SizeAllowed(png.width, png.height)) {
        // After a successful begin the image holds libpng's read state, which an exit before
        // finish must free.
        png_image_free(&png);
        return Fail<media::RgbaImage>("png: image size out of range");
    }
    // Set after begin, which fills in the file's own format; PNG_IMAGE_SIZE and the conversion go
    // by this value.
    png.format = PNG_FORMAT_RGBA;
    media::RgbaImage image;
    image.width = static_cast<std::int32_t>(png.width);
    image.height = static_cast<std::int32_t>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        std::string message = png.message;
        png_image_free(&png);
        return Fail<media::RgbaImage>("png: " + message);
    }
    // A warning (a bad checksum of an ancillary chunk, trailing garbage) still leaves a usable image; a damaged
    // image stream is an error above.
    Result<media::RgbaImage> result;
    result.value = std::move(image);
    return result;
}

Result<bool> WriteFile(const std::filesystem::path& path, const media::RgbaImage& image)
{
    auto encoded = Encode(image);
    if (!encoded)
        return Fail<bool>(encoded.error);
    std::filesystem::path temporary = engine::SafeFile::TemporaryPathFor(path);
    try {
        int fd = engine::SafeFile::CreateExclusive(temporary);
        // The descriptor is closed here when writing fails and by the checked close below
        // otherwise, so once on either path.
        try {
            engine::SafeFile::WriteAll(fd, *encoded.value, temporary);
        } catch (...) {
            ::close(fd);
            throw;
        }
        // A close can report a write error that came late, so it is checked before the rename
        // replaces the target.
        if (::close(fd) != 0)
            throw std::system_error(errno, std::generic_category(), "close " + temporary.string());
        std::filesystem::rename(temporary, path);
    } catch (const std::exception& error) {
        std::error_code ignored;
        // The overload with an error code does not throw, so the first error is the one returned.
        std::filesystem::remove(temporary, ignored);
        return Fail<bool>(error.what());
    }
    Result<bool> result;
    result.value = true;
    return result;
}

Result<media::RgbaImage> ReadFile(const std::filesystem::path& path)
{
    try {
        auto bytes = engine::SafeFile::ReadRegularFile(path, MaxFileBytes);
        if (!bytes)
            return Fail<media::RgbaImage>("png: no file " + path.string());
        return Decode(*bytes);
    } catch (const std::exception& error) {
        return Fail<media::RgbaImage>(error.what());
    }
}

} // namespace ruvo::uikit::Png

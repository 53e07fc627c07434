// libjpeg reports errors through a callback that must not return; ours longjmps back to the call,
// which turns the message into an error value. Nothing with a destructor lives in the C frames the
// jump crosses.
#include "platform/media/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace ruvo::media {

namespace {

// base has to stay the first member: libjpeg hands back only a pointer to it, and Fail casts that
// pointer to the whole ErrorManager.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Formats the message before jumping, while info still holds the error's code and parameters. The
// 1 makes setjmp return nonzero, which sends EncodeJpeg or DecodeJpeg into its cleanup branch.
[[noreturn]] void Fail(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    manager->base.format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings (level -1) mean corrupt data that would be decoded into made-up pixels: refuse them.
// Trace messages (level >= 0) are ignored.
void Message(j_common_ptr info, int level)
{
    if (level < 0)
        Fail(info);
}

void InstallErrorManager(ErrorManager& manager)
{
    // The defaults go in first, since they include the format_message that Fail calls; filling
    // them in later would overwrite the two handlers set here.
    jpeg_std_error(&manager.base);
    manager.base.error_exit = Fail;
    manager.base.emit_message = Message;
    manager.message[0] = '\0';
}

template<class T> JpegResult<T> Error(std::string text)
{
    return {std::nullopt, std::move(text)};
}

// Takes 64-bit values so that the product cannot wrap. Both limits count: 8192 x 2048 is exactly
// 16777216 pixels and passes, while 8192 x 4096 has sides in range but too many pixels.
bool SizeAllowed(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxJpegSide && height <= kMaxJpegSide
        && width * height <= kMaxJpegPixels;
}

} // namespace

JpegResult<std::vector<std::uint8_t>> EncodeJpeg(const RgbaImage& image, int quality)
{
    if (!SizeAllowed(image.width, image.height))
        return Error<std::vector<std::uint8_t>>("image size out of range");
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    if (image.pixels.size() != rowBytes * static_cast<std::size_t>(image.height))
        return Error<std::vector<std::uint8_t>>("pixel count does not match the image size");
    if (quality < 1 || quality > 100)
        return Error<std::vector<std::uint8_t>>("quality out of range 1..100");

    // Declared before setjmp, so a jump back never skips its destructor.
    JpegResult<std::vector<std::uint8_t>> result;
    jpeg_compress_struct info {};
    ErrorManager manager;
    InstallErrorManager(manager);
    // The handler must be in place before jpeg_create_compress, which can itself report an error.
    info.err = &manager.base;
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    // Returns 0 when first called and 1 when Fail jumps here, so this branch runs only after a
    // libjpeg error.
    if (setjmp(manager.jump)) {
        jpeg_destroy_compress(&info);
        std::free(output);
        result.error = manager.message;
        return result;
    }
    jpeg_create_compress(&info);
    // Given a null buffer, libjpeg allocates one with malloc and grows it as needed; this function
    // then owns it and releases it with free.
    jpeg_mem_dest(&info, &output, &outputSize);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Picks its defaults from in_color_space, so that is set above; it also sets a quality, so
    // jpeg_set_quality comes after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, so the loop has no counter of its own.
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const; it only reads the rows it is given.
        auto* row = const_cast<JSAMPLE*>(image.pixels.data() + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // output and outputSize are final only after jpeg_finish_compress has flushed the last bytes.
    result.value.emplace(output, output + outputSize);
    jpeg_destroy_compress(&info);
    std::free(output);
    return result;
}

JpegResult<RgbaImage> DecodeJpeg(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return Error<RgbaImage>("no image data");

    JpegResult<RgbaImage> result;
    // The image is created before setjmp, so its pixels have an owner outside the jump; the error
    // branch must then reset it, or the result would still count as a success.
    result.value.emplace();
    jpeg_decompress_struct info {};
    ErrorManager manager;
    InstallErrorManager(manager);
    info.err = &manager.base;
    if (setjmp(manager.jump)) {
        jpeg_destroy_decompress(&info);
        result.value.reset();
        result.error = manager.message;
        return result;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // The header alone gives the size, so the limits apply before the pixel buffer exists. At most
    // it takes 16777216 * 4 bytes, which is 64 MiB.
    if (!SizeAllowed(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return Error<RgbaImage>("image size out of range");
    }
    // Set between the header, which resets it to a default, and the start of decompression, which
    // fixes the output format.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    auto& image = *result.value;
    image.width = static_cast<std::int32_t>(info.output_width);
    image.height = static_cast<std::int32_t>(info.output_height);
    const auto rowBytes = static_cast<std::size_t>(info.output_width) * 4;
    image.pixels.resize(rowBytes * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPLE* row = image.pixels.data() + info.output_scanline * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Reads on to the end marker, so data that stops after the last row still raises a warning
    // here, and Message turns it into an error.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return result;
}

} // namespace ruvo::media

#pragma once

// ObfuscatedFileStream: a blocking file stream that scrambles every byte it writes and unscrambles every
// byte it reads (ObfuscatorUtility's one-byte mask; a byte's position plays no part, so any piece size
// works). Local storage writes all of its files through it.
//
// Writing never touches the existing file until the new content is complete: the bytes go to a private
// temporary file (mode 0600) beside the target, and Commit flushes it to the disk and renames it over the
// target in one step. A crash, a full disk or a failed serialization therefore leaves the old file whole,
// and a stream that is destroyed without Commit removes its temporary file.
//
// Reads and writes are blocking (no asynchronous forms). One thread at a time per stream; several streams
// may read one file meanwhile. Errors of the platform are std::system_error.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace ruvo {

class ObfuscatedFileStream {
public:
    // A stream that will replace `path` on Commit. Fails when the temporary file cannot be created (for
    // example when the folder is missing).
    static std::unique_ptr<ObfuscatedFileStream> Write(const std::filesystem::path& path);
    // A stream over an existing file. A missing file fails with std::errc::no_such_file_or_directory.
    static std::unique_ptr<ObfuscatedFileStream> Read(const std::filesystem::path& path);

    ObfuscatedFileStream(const ObfuscatedFileStream&) = delete;
    ObfuscatedFileStream& operator=(const ObfuscatedFileStream&) = delete;
    ~ObfuscatedFileStream();

    // Reads up to count bytes into buffer at offset and unscrambles the bytes actually read, in place.
    // Gives their number; 0 at the end of the file.
    std::int32_t Read(std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t count);
    // The next byte unscrambled, or -1 at the end of the file.
    int ReadByte();

    // Scrambles the count bytes in place in buffer (the caller's buffer is left scrambled), then writes them.
    void Write(std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t count);
    void WriteByte(std::uint8_t value);

    // Size of the file being read, or the number of bytes written so far.
    std::int64_t Length() const;

    // Write streams: flushes the content to the disk and renames it over the target; the stream is closed
    // after it. Without a successful Commit the target stays as it was.
    void Commit();
    // Closes the stream; an uncommitted write is discarded.
    void Close();

    const std::filesystem::path& Path() const { return _path; }

private:
    ObfuscatedFileStream(int fd, std::filesystem::path path, std::filesystem::path temporaryPath);

    void RequireOpen() const;

    int _fd = -1;
    std::filesystem::path _path;
    std::filesystem::path _temporaryPath; // empty for a read stream
    std::int64_t _written = 0;
};

} // namespace ruvo

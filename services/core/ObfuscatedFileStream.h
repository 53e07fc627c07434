#pragma once

// ObfuscatedFileStream: a blocking file stream that scrambles every byte it writes and unscrambles every
// byte it reads (ObfuscatorUtility's one-byte mask; a byte's position plays no part, so any piece size
// works). Local storage writes all of its files through it.
//
// Writing never touches the existing file until the new content is complete: the bytes go to a private
// temporary file (mode 0600, a unique name created exclusively) beside the target, and Commit flushes it
// to the disk, renames it over the target and syncs the folder. A crash, a full disk or a failed
// serialization therefore leaves the old file whole, and a stream that is destroyed without Commit
// removes its temporary file.
//
// Integrity: the stored bytes stay exactly the scrambled content (no header), and beside each file lies
// its digest file, the target's name + ".sha256": the SHA-256 of the stored bytes as a line
// "sha256 <64 hex digits>", followed by the digest of the content it replaces. Commit writes it in the
// same temporary-and-rename step, before the content's rename, so that a crash between the two renames
// leaves a digest file that still vouches for the old content (after it, when the old content has no
// digest: the new content then reads without one). A read stream hashes what it reads;
// CheckIntegrity, after the whole file has been read, refuses content that no digest line vouches for
// (StoredFileDamaged). A file without a digest file was written before digests existed and is accepted,
// unless it is empty: that is what a save cut short by a crash used to leave.
//
// Reads and writes are blocking (no asynchronous forms). One thread at a time per stream; several streams
// may read one file meanwhile. Errors of the platform are std::system_error.

#include "platform/crypto/Sha256.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>

namespace ruvo {

// A stored file whose bytes do not match its digest, or that cannot be trusted for another reason.
class StoredFileDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ObfuscatedFileStream {
public:
    // The digest file of a stored file.
    static std::filesystem::path DigestPathFor(const std::filesystem::path& path);
    // Removes a stored file and its digest file (whichever exist); false with the error when one resists.
    static bool Remove(const std::filesystem::path& path, std::error_code& error);

    // A stream that will replace `path` on Commit. Fails when the temporary file cannot be created (for
    // example when the folder is missing).
    static std::unique_ptr<ObfuscatedFileStream> Write(const std::filesystem::path& path);
    // A stream over an existing regular file. A missing file fails with std::errc::no_such_file_or_directory;
    // a FIFO, device or folder at the path is refused at once (std::errc::invalid_argument), never waited on.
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

    // Write streams: flushes the content and its digest file to the disk, renames both over the old ones and
    // syncs the folder; the stream is closed after it. Without a successful Commit the target stays as it was.
    void Commit();
    // Read streams, once every byte has been read: throws StoredFileDamaged when the content is not what was
    // stored (see the header comment), or when bytes are left unread.
    void CheckIntegrity();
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
    std::int64_t _read = 0;
    crypto::Sha256Hasher _digest; // of the stored (scrambled) bytes written or read
};

} // namespace ruvo

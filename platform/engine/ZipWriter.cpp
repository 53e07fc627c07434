/*
 * Builds zip archives with libzip, on disk or as bytes. ZipBytes goes through WriteZip with a
 * temporary file, reads it back and removes it.
 */
#include "platform/engine/ZipWriter.h"

#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace ruvo::engine {

void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries)
{
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        throw std::runtime_error("cannot create " + path.string());
    for (const auto& entry : entries) {
        // The source only points into entry.Content, and libzip reads it in zip_close, so entries
        // must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, entry.Content.data(), entry.Content.size(), 0);
        const zip_int64_t index = source ? zip_file_add(zip, entry.Name.c_str(), source, ZIP_FL_ENC_RAW) : -1;
        if (index < 0) {
            // A successful zip_file_add takes over the source; after a failure it is still ours to
            // free.
            if (source)
                zip_source_free(source);
            zip_discard(zip);
            throw std::runtime_error("cannot add " + entry.Name);
        }
        if (entry.Link)
            zip_file_set_external_attributes(
                zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    // The archive is written here. A failed close leaves the handle open, so it has to be
    // discarded.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<std::uint8_t> ZipBytes(const std::vector<ZipEntry>& entries)
{
    std::string name = (std::filesystem::temp_directory_path() / "ruvo-zip-XXXXXX").string();
    // mkstemp replaces the X characters in name itself and creates the file, which WriteZip then
    // truncates.
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        throw std::runtime_error("cannot create a temporary file");
    ::close(fd);
    WriteZip(name, entries);
    std::ifstream in(name, std::ios::binary);
    std::vector<std::uint8_t> bytes {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(name);
    return bytes;
}

} // namespace ruvo::engine

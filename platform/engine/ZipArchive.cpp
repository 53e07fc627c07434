/*
 * Checks a zip archive held in memory, then reads its entries or unpacks them into a folder. Open
 * takes over the bytes, gives them to libzip and tests the names, link attributes and declared
 * sizes before it hands out an object, so the other methods work on an archive that has passed.
 * They share one State with the bytes, the limits and the libzip handle. ExtractTo walks the
 * entries by index, gets content through Read and fills a temporary folder, which a final rename
 * turns into the requested one.
 */
#include "platform/engine/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace ruvo::engine {

namespace {

constexpr std::size_t MaxNameLength = 1024;

// The text belongs to the error object, so it is copied out before zip_error_fini releases it. The
// caller must not finish the error again.
std::string ZipErrorText(zip_error_t& error)
{
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

void WriteWhole(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // O_EXCL makes an existing path an error, so two entries that end up at one path cannot
    // overwrite each other.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "cannot create " + path.string());
    std::size_t done = 0;
    // write may take only part of the data, so the loop goes on from done until all bytes are out.
    // An empty file skips it.
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // Saved first, because close may change errno.
            const int code = errno;
            ::close(fd);
            throw std::system_error(code, std::generic_category(), "cannot write " + path.string());
        }
        done += static_cast<std::size_t>(wrote);
    }
    // Some file systems report a failed write only at close, so its result counts too.
    if (::close(fd) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
}

// The sibling shares the parent of folder, so the later rename stays within one directory. For
// "/a/b" it gives "/a/.b.unpacking-" and a number made from two random draws.
std::filesystem::path TemporarySibling(const std::filesystem::path& folder)
{
    std::random_device random;
    const auto tag = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    return folder.parent_path() / ("." + folder.filename().string() + ".unpacking-" + std::to_string(tag));
}

} // namespace

bool HasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character without this cast.
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// Walks the parts between slashes: "a/../b" passes "a", then start is 2 and ".." is refused. "a/"
// fails on its empty last part, so callers strip the slash of a folder entry first.
bool IsConfinedEntryName(std::string_view name)
{
    if (name.empty() || name.size() > MaxNameLength || name.front() == '/' || HasControlCharacter(name)
        || name.find('\\') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = name.find('/', start);
        std::string_view part = name.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

struct ZipArchive::State {
    std::vector<std::uint8_t> Bytes;
    ZipLimits Limits;
    zip_t* Zip = nullptr;
    // The body runs before the members are destroyed, so libzip lets go of the archive while Bytes
    // still exists.
    ~State()
    {
        if (Zip)
            zip_discard(Zip);
    }
};

ZipArchive::ZipArchive(std::unique_ptr<State> state)
    : _state(std::move(state))
{ }

ZipArchive::~ZipArchive() = default;

std::unique_ptr<ZipArchive> ZipArchive::Open(
    std::vector<std::uint8_t> bytes, const ZipLimits& limits, std::string& error)
{
    auto state = std::make_unique<State>();
    state->Bytes = std::move(bytes);
    state->Limits = limits;
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 leaves ownership of the buffer with State, and libzip reads from it in place. Bytes
    // must therefore be in its final place by now and stay unchanged while Zip is open.
    zip_source_t* source = zip_source_buffer_create(state->Bytes.data(), state->Bytes.size(), 0, &zipError);
    if (!source) {
        error = "the archive cannot be read: " + ZipErrorText(zipError);
        return nullptr;
    }
    state->Zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!state->Zip) {
        // libzip takes over the source only when the open succeeds, so it is freed here on
        // failure.
        zip_source_free(source);
        error = "not a valid archive: " + ZipErrorText(zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);

    zip_t* zip = state->Zip;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0)
        return error = "the archive cannot be read", nullptr;
    if (static_cast<std::uint64_t>(count) > limits.MaxEntries)
        return error = "the archive has too many entries", nullptr;
    std::set<std::string, std::less<>> names;
    std::uint64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        const char* raw = zip_get_name(zip, i, ZIP_FL_ENC_RAW);
        if (!raw)
            return error = "an entry has no name", nullptr;
        const std::string name(raw);
        std::string_view path = name;
        // With the slash gone, "a/" and "a" count as the same name below, so a folder and a file
        // cannot share a path.
        if (path.ends_with('/'))
            path.remove_suffix(1);
        if (!IsConfinedEntryName(path))
            return error = "entry '" + name + "' would reach outside the archive's folder", nullptr;
        if (!names.insert(std::string(path)).second)
            return error = "entry '" + name + "' is in the archive twice", nullptr;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For entries made on Unix, the upper 16 bits of the attributes hold the file mode, whose
        // type bits tell a link from a file.
        if (zip_file_get_external_attributes(zip, i, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX
            && ((attributes >> 16) & S_IFMT) == S_IFLNK)
            return error = "entry '" + name + "' is a link", nullptr;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, i, 0, &stat) != 0)
            return error = "entry '" + name + "' cannot be read", nullptr;
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return error = "entry '" + name + "' is encrypted", nullptr;
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > limits.MaxEntryBytes)
            return error = "entry '" + name + "' is too big", nullptr;
        // These are the declared sizes, so nothing is unpacked to add them up. Checking after each
        // entry keeps the sum small: with the default limits it is at most 256 MiB plus 64 MiB
        // before the refusal.
        total += stat.size;
        if (total > limits.MaxTotalBytes)
            return error = "the archive unpacks to more than " + std::to_string(limits.MaxTotalBytes) + " bytes",
                   nullptr;
    }
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(state)));
}

std::uint64_t ZipArchive::EntryCount() const
{
    const zip_int64_t count = zip_get_num_entries(_state->Zip, 0);
    return count < 0 ? 0 : static_cast<std::uint64_t>(count);
}

std::string ZipArchive::EntryName(std::uint64_t index) const
{
    const char* raw = zip_get_name(_state->Zip, index, ZIP_FL_ENC_RAW);
    return raw ? std::string(raw) : std::string();
}

std::optional<std::uint64_t> ZipArchive::Locate(const std::string& name) const
{
    const zip_int64_t index = zip_name_locate(_state->Zip, name.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(index);
}

// Returns the content only when its length matches the declared size exactly and the final read
// reports a clean end. The file handle is closed on each path after it is opened.
std::optional<std::vector<std::uint8_t>> ZipArchive::Read(
    std::uint64_t index, std::uint64_t maxBytes, std::string& error) const
{
    zip_t* zip = _state->Zip;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return error = "an entry cannot be read", std::nullopt;
    // Comes before the allocation below, so a big declared size costs no memory.
    if (stat.size > maxBytes)
        return error = "an entry is too big", std::nullopt;
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file)
        return error = std::string("an entry cannot be opened: ") + zip_strerror(zip), std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    zip_uint64_t done = 0;
    while (done < stat.size) {
        zip_int64_t got = zip_fread(file, bytes.data() + done, stat.size - done);
        // Zero here means the data ended before the declared size, which is damage just like a
        // negative result.
        if (got <= 0) {
            error = std::string("an entry is damaged: ") + zip_file_strerror(file);
            zip_fclose(file);
            return std::nullopt;
        }
        done += static_cast<zip_uint64_t>(got);
    }
    // The checksum is verified when the end is read.
    std::uint8_t extra = 0;
    zip_int64_t tail = zip_fread(file, &extra, 1);
    // One byte past the declared size must give 0. A positive result means the entry is longer
    // than declared, a negative one that libzip found an error.
    if (tail != 0) {
        error = std::string("an entry is damaged: ") + zip_file_strerror(file);
        zip_fclose(file);
        return std::nullopt;
    }
    zip_fclose(file);
    return bytes;
}

bool ZipArchive::ExtractTo(const std::filesystem::path& folder, std::string& error) const
{
    namespace fs = std::filesystem;
    std::error_code code;
    // symlink_status does not follow links, so a link that points nowhere also counts as existing.
    if (fs::symlink_status(folder, code).type() != fs::file_type::not_found) {
        error = "'" + folder.string() + "' already exists";
        return false;
    }
    const fs::path temporary = TemporarySibling(folder);
    try {
        if (!fs::create_directory(temporary))
            throw std::runtime_error("cannot create " + temporary.string());
        fs::permissions(temporary, fs::perms::owner_all, fs::perm_options::replace);
        for (std::uint64_t i = 0; i < EntryCount(); ++i) {
            std::string name = EntryName(i);
            const bool isFolder = name.ends_with('/');
            if (isFolder)
                name.pop_back();
            const fs::path target = temporary / fs::path(name);
            // Folders on the way are made here, below the fresh temporary folder, never followed out of it: the
            // names were checked whole, links are refused, and nothing else writes into the temporary folder.
            const fs::path parent = isFolder ? target : target.parent_path();
            // For "a/b/c.txt" the parts are "a" and "b", made one at a time. A file at the top
            // level gives ".", which needs no folder.
            for (fs::path step = temporary; const auto& part : fs::relative(parent, temporary)) {
                if (part == ".")
                    continue;
                step /= part;
                // False means the folder is there already, usually from an earlier entry, which is
                // fine as long as it is a real folder.
                if (fs::create_directory(step))
                    fs::permissions(step, fs::perms::owner_all, fs::perm_options::replace);
                else if (fs::symlink_status(step).type() != fs::file_type::directory)
                    throw std::runtime_error("entry '" + name + "' crosses a file");
            }
            if (isFolder)
                continue;
            std::string readError;
            auto bytes = Read(i, _state->Limits.MaxEntryBytes, readError);
            if (!bytes)
                throw std::runtime_error("entry '" + name + "': " + readError);
            WriteWhole(target, *bytes);
        }
        // Must stay the last step, since folder becomes visible here with whatever has been
        // written.
        fs::rename(temporary, folder);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        // The overload with an error code does not throw, so the reason in error still reaches the
        // caller.
        fs::remove_all(temporary, code);
        return false;
    }
}

} // namespace ruvo::engine

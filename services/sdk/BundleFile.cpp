/*
 * Searches a folder tree for a file by name and loads its text once, while the BundleFile is being
 * constructed.
 */
#include "services/sdk/BundleFile.h"

#include "services/core/PrivateFile.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace ruvo::sdk {

namespace {

namespace fs = std::filesystem;

std::string FindContent(const std::string& fileName, const fs::path& folder)
{
    std::error_code error;
    if (folder.empty() || fileName.empty() || !fs::is_directory(folder, error))
        return {};
    std::vector<fs::path> matches;
    // Errors are stored and not thrown; one from increment ends the walk but keeps the matches
    // found so far.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        if (it->path().filename() == fileName && it->is_regular_file(error) && !it->is_symlink(error))
            matches.push_back(it->path());
    }
    if (matches.empty())
        return {};
    // Directory order is unspecified, so sorting makes the choice repeatable. Only the first match
    // is read: if that gives no bytes, the content is empty even when other matches exist.
    std::sort(matches.begin(), matches.end());
    const auto bytes = PrivateFile::Read(matches.front(), BundleFile::MaxSize);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

} // namespace

BundleFile::BundleFile(const std::string& fileName, std::string finalFileName, const std::filesystem::path& path,
    std::filesystem::path pathToStore)
    : finalPath(std::move(pathToStore))
    , finalName(std::move(finalFileName))
    , content(FindContent(fileName, path))
{ }

} // namespace ruvo::sdk

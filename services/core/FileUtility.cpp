/*
 * Deletes a folder tree from the leaves up, logging failures and carrying on. DeleteDirectory
 * deals with missing targets, links and non-folders itself and hands real folders to DeleteFolder.
 * That function opens up permissions, lists the entries, deletes the files, recurses into the
 * subfolders and last removes the emptied folder.
 */
#include "services/core/FileUtility.h"

#include "core/common/ILogger.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace ruvo::FileUtility {

namespace fs = std::filesystem;

namespace {

// The closest thing to "normal attributes" here: the owner may write the entry (and enter a folder),
// which is what a later delete of its contents needs.
void MakeWritable(const fs::path& path, bool isFolder, ILogger& logger)
{
    std::error_code error;
    auto perms = fs::perms::owner_read | fs::perms::owner_write;
    if (isFolder) {
        perms |= fs::perms::owner_exec;
    }
    fs::permissions(path, perms, fs::perm_options::add, error);
    if (error) {
        logger.Warn("Failed to clear file attributes on " + path.string() + ": " + error.message());
    }
}

void DeleteFolder(const fs::path& folder, ILogger& logger)
{
    // Must precede the listing: a folder without read and enter rights cannot be listed, and
    // without write its entries cannot be removed.
    MakeWritable(folder, true, logger);

    // Entries are gathered first so that nothing is deleted while the iterator is still walking
    // the folder.
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // symlink_status: a link is listed as a file to unlink, whatever it points at.
        std::error_code statusError;
        auto status = it->symlink_status(statusError);
        if (!statusError && fs::is_directory(status)) {
            folders.push_back(it->path());
        } else {
            files.push_back(it->path());
        }
    }
    if (error) {
        logger.Warn("Failed to delete directory " + folder.string() + ": " + error.message());
    }

    for (const auto& file : files) {
        std::error_code statusError;
        // fs::permissions follows links, so changing a link here would alter the mode of its
        // target, perhaps outside the folder.
        if (!fs::is_symlink(fs::symlink_status(file, statusError))) {
            MakeWritable(file, false, logger);
        }
        std::error_code removeError;
        fs::remove(file, removeError);
        if (removeError) {
            logger.Warn("Failed to delete " + file.string() + ": " + removeError.message());
        }
    }
    for (const auto& subfolder : folders) {
        DeleteFolder(subfolder, logger);
    }
    std::error_code removeError;
    // Removes only an empty folder, so one surviving entry makes this fail and log, here and in
    // each parent.
    fs::remove(folder, removeError);
    if (removeError) {
        logger.Warn("Failed to delete directory " + folder.string() + ": " + removeError.message());
    }
}

} // namespace

void DeleteDirectory(const std::string& targetDir, ILogger& logger)
{
    std::error_code error;
    const fs::path folder(targetDir);
    auto status = fs::symlink_status(folder, error);
    if (error || !fs::exists(status)) {
        return;
    }
    // Tested before the folder check: a link's own status is not a directory, so the link would
    // otherwise stay.
    if (fs::is_symlink(status)) {
        fs::remove(folder, error);
        if (error) {
            logger.Warn("Failed to delete directory " + folder.string() + ": " + error.message());
        }
        return;
    }
    if (!fs::is_directory(status)) {
        return;
    }
    DeleteFolder(folder, logger);
}

} // namespace ruvo::FileUtility

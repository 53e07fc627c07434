/*
 * Builds a small tree with locked entries and links in a temporary folder, deletes it, and checks
 * that the tree is gone, the linked file survives and nothing was logged.
 */
#include "services/core/FileUtility.h"

#include "core/common/LogManager.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ruvo {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path)
{
    // The temporary stream closes at the end of the statement, so the content is written before
    // any later change of mode.
    std::ofstream(path) << "x";
}

TEST(FileUtility, DeleteDirectoryClearsReadOnlyEntriesAndNeverFollowsALinkOut)
{
    testing::TemporaryFolder temp;
    testing::CapturedLog log;
    auto logger = LogManager::Instance().GetLogger();
    const fs::path outside = temp.Path() / "outside";
    fs::create_directories(outside);
    Write(outside / "keep.txt");

    const fs::path target = temp.Path() / "cache";
    fs::create_directories(target / "sub");
    Write(target / "locked.txt");
    Write(target / "sub" / "inner.txt");
    // With replace the file gets exactly these bits: locked.txt ends up read-only, and inner.txt
    // below has no rights at all.
    fs::permissions(target / "locked.txt", fs::perms::owner_read, fs::perm_options::replace);
    fs::permissions(target / "sub" / "inner.txt", fs::perms::none, fs::perm_options::replace);
    fs::permissions(target / "sub", fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    fs::create_directory_symlink(outside, target / "to-outside");
    fs::create_symlink(outside / "keep.txt", target / "sub" / "to-file");

    FileUtility::DeleteDirectory(target.string(), *logger);
    EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
    EXPECT_TRUE(fs::exists(outside / "keep.txt")) << "a link is removed as a link";
    EXPECT_TRUE(log.Entries().empty());

    // A target that is itself a link loses only the link; a missing one is nothing.
    const fs::path link = temp.Path() / "link";
    fs::create_directory_symlink(outside, link);
    FileUtility::DeleteDirectory(link.string(), *logger);
    // Asks about the link itself. A plain exists follows links, so it would also say false if the
    // link stayed and its target were gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    FileUtility::DeleteDirectory((temp.Path() / "missing").string(), *logger);
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace ruvo

#pragma once

// BundleFile: one file of the ads configuration that the SDK exports into the application bundle. Built
// from (fileName, finalFileName, path, pathToStore): it will be stored under pathToStore as finalFileName,
// its content is the text of the file named fileName found under the folder path (the first match in
// path order, searching sub-folders; links are not followed, files over MaxSize are not read), and it is
// to be exported until told otherwise. An empty path, or no such file, gives empty content.

#include <cstddef>
#include <filesystem>
#include <string>

namespace ruvo::sdk {

class BundleFile {
public:
    static constexpr std::size_t MaxSize = 1024 * 1024;

    BundleFile(const std::string& fileName, std::string finalFileName, const std::filesystem::path& path,
        std::filesystem::path pathToStore);

    const std::string& GetContent() const { return content; }
    void UpdateContent(std::string newContent) { content = std::move(newContent); }
    void UpdateShouldExport(bool export_) { shouldExport = export_; }

    std::filesystem::path finalPath;
    std::string finalName;
    std::string content;
    bool shouldExport = true;
};

} // namespace ruvo::sdk

#pragma once

// A minimal reader of comma-separated text for the developer tools: one row per non-empty line, fields split on
// a literal separator, quotes around a field removed, and a field in double quotes that holds one separator
// joined back together (with a comma).

#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

class CSVHelper {
public:
    explicit CSVHelper(std::string_view text, std::string_view separator = "\",\"");

    const std::vector<std::vector<std::string>>& Rows() const { return _rows; }

private:
    std::vector<std::vector<std::string>> _rows;
};

} // namespace ruvo

/*
 * Cuts the text into lines, then each line into pieces at the separator, and stores the resulting
 * fields as rows during construction. The pieces are views into the caller's text, and the rows
 * hold their own copies, so the text need not outlive the constructor.
 */
#include "core/common/CSVHelper.h"

namespace ruvo {

namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    // An empty separator is found at every start without moving it forward, so the loop below
    // would never end.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // The rest is added even when empty, so "last," gives "last" and "".
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

std::string_view TrimQuotes(std::string_view piece)
{
    // Strips the whole run of quotes, not just one; the empty check covers a piece made of quotes
    // alone.
    while (!piece.empty() && piece.front() == '"')
        piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == '"')
        piece.remove_suffix(1);
    return piece;
}

} // namespace

CSVHelper::CSVHelper(std::string_view text, std::string_view separator)
{
    for (std::string_view line : Split(text, "\n")) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        std::vector<std::string> row;
        std::string previous;
        for (const std::string_view piece : Split(line, separator)) {
            const std::string_view field = TrimQuotes(piece);
            // A piece in quotes at both ends is a whole quoted field; only an opening quote waits for the rest.
            const bool closed = piece.size() > 1 && piece.ends_with('"');
            if (piece.starts_with('"') && !closed) {
                // For "b,c" in quotes, the first piece leaves `b,` here and the closing piece
                // completes it to `b,c`.
                previous = std::string(field) + ",";
            } else if (piece.ends_with('"') && !piece.starts_with('"')) {
                row.push_back(previous + std::string(field));
            } else {
                row.emplace_back(field);
            }
        }
        _rows.push_back(std::move(row));
    }
}

} // namespace ruvo

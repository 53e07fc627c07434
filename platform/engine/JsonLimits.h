#pragma once

#include <string_view>

namespace ruvo::engine {

// Whether no object or array in the JSON text nests deeper than `maxDepth` levels (the outermost
// object is level 1). A cheap scan that runs before parsing, so that text from outside cannot make
// the parser build (or recurse through) a deep tree; brackets inside strings, escaped quotes
// included, do not count. It does not validate the text: malformed text is the parser's to refuse.
bool JsonNestingWithin(std::string_view json, int maxDepth);

} // namespace ruvo::engine

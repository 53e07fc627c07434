/*
 * Tracks bracket depth in one pass, with two flags that keep string contents out of the count, and
 * stops at the first bracket that goes too deep.
 */
#include "platform/engine/JsonLimits.h"

namespace ruvo::engine {

bool JsonNestingWithin(std::string_view json, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : json) {
        if (inString) {
            // In "\\" the second backslash is used up here, so the quote after it ends the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth)
                return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

} // namespace ruvo::engine

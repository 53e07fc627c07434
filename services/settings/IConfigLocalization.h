#pragma once

// What the game settings need of the localization, which lives above them: the texts of the localized
// setting defaults, and the hook that makes the server's text overrides follow the settings. The
// localization registers itself under this interface in the service locator; without it the defaults are
// their English texts and no overrides are applied. Main thread.

#include <optional>
#include <string>

namespace ruvo {

class IConfigLocalization {
public:
    virtual ~IConfigLocalization() = default;
    // The localized text of a key, with its English default and translator comment; none when the key has
    // no text.
    virtual std::optional<std::string> GetString(const std::string& key,
        const std::optional<std::string>& defaultEnglish, const std::optional<std::string>& context)
        = 0;
    // Called once the first settings table is present.
    virtual void InitializeConfigStringsOverrides() = 0;
};

} // namespace ruvo

// Feeds arbitrary reply bodies, plain and scrambled, to the HTTP monitor's body view, which goes into
// an HTML file. Whatever the server sends, the view never crashes or throws, and is safe to put between
// HTML tags: no '<', '>' or quote comes through raw, and every '&' starts one of the escapes.
#if RUVO_DEVELOPER

#include "core/common/DeploymentSettings.h"
#include "services/network/SimpleHttpMonitor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace {

bool IsHtmlSafe(const std::string& text)
{
    static constexpr std::string_view escapes[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<' || c == '>' || c == '"' || c == '\'')
            return false;
        if (c != '&')
            continue;
        bool known = false;
        for (auto escape : escapes)
            known = known || std::string_view(text).substr(i, escape.size()) == escape;
        if (!known)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ruvo;
    static const bool setUp = [] {
        DeploymentSettings settings = DeploymentSettings::Current();
        settings.ScrambleMask = 0x5A;
        DeploymentSettings::Install(settings);
        return true;
    }();
    (void)setUp;
    const std::span<const std::uint8_t> body(data, size);
    for (bool obfuscated : {false, true})
        if (!IsHtmlSafe(SimpleHttpMonitor::BodyText(body, obfuscated)))
            std::abort();
    return 0;
}

#else

#include <cstddef>
#include <cstdint>

// Without developer features there is no monitor to feed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t)
{
    return 0;
}

#endif

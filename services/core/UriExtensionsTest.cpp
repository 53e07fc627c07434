#include "services/core/UriExtensions.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// The host is where a browser would go: a user part, a port and whatever follows the first slash or
// backslash are not part of it.
TEST(UriExtensions, TheHostIsTheOneABrowserGoesTo)
{
    struct Case {
        const char* Text;
        const char* Host;
        const char* Path;
    };
    const Case cases[] = {
        {"https://trusted.host/page", "trusted.host", "/page"},
        {"https://user:pw@trusted.host:8443/page?x=1", "trusted.host", "/page"},
        {"https://evil.example\\@trusted.host/", "evil.example", "\\@trusted.host/"},
        {"https://evil.example\\.trusted.host", "evil.example", "\\.trusted.host"},
        {"https://trusted.host\\@evil.example", "trusted.host", "\\@evil.example"},
        {"https://\\evil.example", "", "\\evil.example"},
        {"HTTPS://Trusted.Host", "trusted.host", "/"},
        {"veo://game/newGame/open", "game", "/newGame/open"},
    };
    for (const auto& c : cases) {
        const auto uri = UriExtensions::TryParseAbsoluteUri(c.Text);
        ASSERT_TRUE(uri) << c.Text;
        EXPECT_EQ(uri->Host, c.Host) << c.Text;
        EXPECT_EQ(uri->Path, c.Path) << c.Text;
    }
}

} // namespace
} // namespace ruvo

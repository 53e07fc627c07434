#pragma once

// A link that names a place in the game, raised for the features that own the places, and the answer
// a feature raises once it has shown its screen. DeepLinkManager raises the requests (only links of the
// app's own schemes and web links reach the bus through it); every feature that owns a screen listens,
// recognises its hosts and paths (DeeplinkUrlConstants.h) and answers.

#include "core/games/StartContext.h"
#include "services/core/UriExtensions.h"

#include <string>

namespace ruvo {

struct DeepLinkRequestedEvent {
    // The absolute URI of the link.
    std::string Uri;
    ruvo::StartContext StartContext = ruvo::StartContext::Random;

    // The link's query by name, whatever the case of the name; nothing decoded (UriExtensions::
    // QueryParameters). Empty, never none, for a link without a query.
    UriExtensions::QueryParameterMap QueryParameters() const
    {
        auto parameters = UriExtensions::QueryParameters(Uri);
        return parameters ? std::move(*parameters) : UriExtensions::QueryParameterMap {};
    }
};

struct DeepLinkAnsweredEvent {
    DeepLinkRequestedEvent EventRequested;
    // An open news-feed list on top of the navigation stack closes itself.
    bool PopNewsFeedIfOnTop = false;
};

} // namespace ruvo

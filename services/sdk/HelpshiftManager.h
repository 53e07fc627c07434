#pragma once

// The game's way into the customer-support screens of the platform SDK. Main thread.

#include <string>

namespace ruvo {

class HelpshiftManager {
public:
    HelpshiftManager() = delete;
    // Opens the support conversation, only while a user is logged in (the user service says so).
    static void ShowHelp();
    // Opens one support article.
    static void ShowSingleFAQ(const std::string& faqId);
};

} // namespace ruvo

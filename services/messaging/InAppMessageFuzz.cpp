// Feeds arbitrary server message data to the in-app message reader and every message's targeting rule (and
// the input itself) to the rule parser. Whatever arrives, reading never throws, answers the same twice, and
// keeps only messages with an id; a rule that parses covers text of its input, with at least one part.
#include "services/messaging/InAppMessage.h"
#include "services/messaging/RuleEnginePredicateParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void CheckRule(std::string_view text)
{
    ruvo::RuleEnginePredicateParser parser(text);
    const auto context = parser.device_identifier();
    if (!context) {
        if (parser.Error().empty())
            std::abort();
        return;
    }
    if (context->Path().empty() || context->Stop() > text.size() || context->Start() > context->Stop()
        || text.substr(context->Start(), context->Stop() - context->Start()) != context->GetText())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto messages = ruvo::ParseInAppMessages(text);
    if (ruvo::ParseInAppMessages(text).size() != messages.size())
        std::abort();
    for (const auto& message : messages) {
        if (message.Id.empty())
            std::abort();
        (void)message.ToString();
        CheckRule(message.Rules);
    }
    CheckRule(text);
    return 0;
}

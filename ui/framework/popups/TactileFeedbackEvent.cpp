/*
 * Turns a feedback message into a playback rate: words outside tags, divided by the reading speed,
 * give seconds, and IdleTime inverts them. Seven words at 3.5 words per second last 2 seconds, a
 * rate of 0.5.
 */
#include "ui/framework/popups/TactileFeedbackEvent.h"

#include "core/common/CommonServiceFactory.h"
#include "services/settings/ConfigManagerV2.h"

#include <cctype>

namespace ruvo::ui {

namespace {
constexpr float DefaultReadSpeedWordsPerSecond = 3.5f;
}

float TactileFeedbackEvent::IdleTime() const
{
    const float seconds = GenerateTimeAutomatically ? GeneratedTime() : _animationSpeed;
    return seconds == 0 ? 0.0f : 1.0f / seconds;
}

float TactileFeedbackEvent::GeneratedTime() const
{
    if (Message.empty())
        return 0;
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    if (!config)
        return 0;
    float speed = config->GetFloatGameConfig("feedback_read_speed_words_ps", DefaultReadSpeedWordsPerSecond);
    if (speed == 0)
        speed = DefaultReadSpeedWordsPerSecond;
    return static_cast<float>(WordCountWithoutImagesAndFormatting(Message)) / speed;
}

int TactileFeedbackEvent::WordCountWithoutImagesAndFormatting(const std::string& message)
{
    // Pieces between '<' and '>' at odd positions are tag contents and are dropped.
    std::string outside;
    // Either bracket flips the state, whichever it is, so an unclosed '<' drops the rest of the
    // message.
    bool inPiece = true;
    for (const char c : message) {
        if (c == '<' || c == '>') {
            inPiece = !inPiece;
            continue;
        }
        if (inPiece)
            outside += c;
    }
    // Separators are counted, so the start is one: "Hi <b>you" has one gap and two words, and a
    // message holding just a tag still counts as one.
    int words = 1;
    bool inSpace = false;
    for (const char c : outside) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (space && !inSpace)
            ++words;
        inSpace = space;
    }
    return words;
}

} // namespace ruvo::ui

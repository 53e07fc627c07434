#include "services/analytics/UXV5AnalyticsEvent.h"

#include "core/common/LogManager.h"

#include <charconv>

namespace ruvo {

UXV5AnalyticsEvent::UXV5AnalyticsEvent(int columnIndex, int rowIndex, std::string moduleName, std::string cardType,
    std::string screenType, std::string cardStatus)
    : ScreenType(std::move(screenType))
    , ModuleName(std::move(moduleName))
    , CardType(std::move(cardType))
    , CardPosition(GetCardPosition(columnIndex, rowIndex))
    , Column(columnIndex)
    , Row(rowIndex)
    , CardStatus(std::move(cardStatus))
{ }

std::int32_t UXV5AnalyticsEvent::GetCardPosition(int columnIndex, int rowIndex)
{
    // The position is the digits side by side, so it is parsed back rather than computed: a negative index puts a
    // sign inside the text, which is no number.
    const std::string text = std::string(Prefix) + std::to_string(columnIndex) + std::to_string(rowIndex);
    std::int32_t position = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), position);
    if (error != std::errc() || end != text.data() + text.size()) {
        LogManager::Instance().GetLogger("UXV5AnalyticsEvent")->Warn(CardPositionWarning);
        return 0;
    }
    return position;
}

} // namespace ruvo

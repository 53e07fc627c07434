/*
 * Turns a message's property map into a typed popup record, or into an error naming the first bad
 * key. Each Create goes through Build, which makes a record with its defaults, lets a Reader
 * overwrite the fields whose keys are present, and then looks at the reader's error once. Reading
 * goes on after a failure, and the half-filled record is dropped at the end. Absent keys are no
 * failure, so an empty or null map yields the defaults.
 */
#include "features/messaging/InAppMessagePopupDtos.h"

#include "features/messaging/InAppMessageConstants.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace ruvo::ui {

namespace {

using Keys = InAppMessageConstants::TemplatePropertyKeys;

// The result is a view into the caller's characters and lives no longer than they do. Text of
// blanks alone becomes empty. The casts matter because std::isspace is undefined for negative char
// values.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Only text is lowered, so word must be given in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i])
            return false;
    return true;
}

} // namespace

// Reads the text values of the map; the first value that does not parse is kept as the error.
class InAppMessagePopupDtoBase::Reader {
public:
    explicit Reader(const InAppMessageTemplateProperties* properties)
        : _properties(properties)
    { }

    // Null stands for no map, no such key or a value that is not text; callers treat all three as
    // absent. The pointer leads into the map, which must outlive its use.
    const std::string* Text(const char* key) const
    {
        if (!_properties)
            return nullptr;
        const auto found = _properties->find(key);
        return found == _properties->end() ? nullptr : found->second.TryGet<std::string>();
    }
    // An absent key keeps the field's default, while a present but empty text replaces it.
    void String(const char* key, std::string& field) const
    {
        if (const auto* text = Text(key))
            field = *text;
    }
    void Flag(const char* key, bool& field)
    {
        // " FALSE " is trimmed to "FALSE" and sets false. "yes", like an empty text, fails the
        // record and leaves the field alone.
        const auto* text = Text(key);
        if (!text)
            return;
        const auto trimmed = Trimmed(*text);
        if (EqualsIgnoringCase(trimmed, "true"))
            field = true;
        else if (EqualsIgnoringCase(trimmed, "false"))
            field = false;
        else
            Fail(key);
    }
    // Answers whether the key held a valid expiration.
    bool Expiration(const char* key, DateTime& field)
    {
        const auto* text = Text(key);
        if (!text)
            return false;
        auto trimmed = Trimmed(*text);
        // std::from_chars accepts a minus sign but no plus, so a leading plus is taken off first.
        if (!trimmed.empty() && trimmed.front() == '+')
            trimmed.remove_prefix(1);
        std::int32_t seconds = 0;
        const auto* end = trimmed.data() + trimmed.size();
        const auto [last, failure] = std::from_chars(trimmed.data(), end, seconds);
        // Parsing must use up the whole text: "1420117509x" stops at the x, so last is not end.
        // "99999999999" exceeds 2147483647 and comes back as a range error.
        if (failure != std::errc() || last != end || trimmed.empty()) {
            Fail(key);
            return false;
        }
        // Widened before multiplying, because the tick count of a present-day date is far beyond
        // an int32. 1420117509 becomes 2015-01-01 13:05:09 UTC.
        field = DateTime::UnixEpoch().AddTicks(static_cast<std::int64_t>(seconds) * TimeSpan::TicksPerSecond);
        return true;
    }

    const std::string& Error() const { return _error; }

private:
    void Fail(const char* key)
    {
        // The first failure stays, so the order in which fields are read decides which key is
        // named when several are bad.
        if (_error.empty())
            _error = std::string("the template property \"") + key + "\" does not parse";
    }

    const InAppMessageTemplateProperties* _properties;
    std::string _error;
};

InAppMessagePopupDtoBase::InAppMessagePopupDtoBase()
{
    // Both are members of PopupDtoBase, so they are assigned here and cannot have initializers in
    // this struct.
    ShowSimultaneously = false;
    IsError = false;
}

void InAppMessagePopupDtoBase::ReadBase(
    Reader& reader, InAppMessageShowCallback onShow, InAppMessageDismissCallback onDismiss)
{
    if (onShow)
        OnShow.Subscribe(std::move(onShow));
    // The callback belongs to the record, so it may refer to it.
    OnDismissWithButtonId = [this, onDismiss = std::move(onDismiss)](const std::string& buttonId) {
        // OnDismiss is looked up when the button is pressed, so it can still be set after the
        // record was built.
        if (OnDismiss)
            OnDismiss();
        if (onDismiss)
            onDismiss(buttonId);
    };
    reader.String(Keys::Deeplink::Url, DeeplinkUrl);
    reader.String(Keys::Message::Text, Message);
}

void InAppMessagePopupDtoBase::ReadButtons(Reader& reader)
{
    reader.Flag(Keys::CloseButton::Enabled, HasCloseButton);
    reader.Flag(Keys::CTAButton1::Enabled, HasCTAButton1);
    reader.String(Keys::CTAButton1::Color, CTAButton1Color);
    reader.String(Keys::CTAButton1::Text, CTAButton1Text);
    reader.String(Keys::CTAButton1::DeeplinkUrl, CTAButton1DeeplinkUrl);
    reader.Flag(Keys::CTAButton2::Enabled, HasCTAButton2);
    reader.String(Keys::CTAButton2::Color, CTAButton2Color);
    reader.String(Keys::CTAButton2::Text, CTAButton2Text);
    reader.String(Keys::CTAButton2::DeeplinkUrl, CTAButton2DeeplinkUrl);
}

// The error is overwritten on success too, so a text left from an earlier call is cleared. A
// failed record is released here, and the callbacks it took go with it.
template<class Record, class ReadOwn>
std::shared_ptr<Record> InAppMessagePopupDtoBase::Build(const InAppMessageTemplateProperties* properties,
    InAppMessageShowCallback onShow, InAppMessageDismissCallback onDismiss, std::string& error, ReadOwn readOwn)
{
    auto record = std::make_shared<Record>();
    Reader reader(properties);
    record->ReadBase(reader, std::move(onShow), std::move(onDismiss));
    readOwn(*record, reader);
    error = reader.Error();
    return error.empty() ? record : nullptr;
}

std::shared_ptr<InAppMessagePopupConfirmDto> InAppMessagePopupConfirmDto::Create(
    const InAppMessageTemplateProperties* properties, InAppMessageShowCallback onShow,
    InAppMessageDismissCallback onDismiss, std::string& error)
{
    return Build<InAppMessagePopupConfirmDto>(
        properties, std::move(onShow), std::move(onDismiss), error, [](auto& record, Reader& reader) {
            record.ReadButtons(reader);
            // The answer is not used: for this template the date alone starts no countdown, and
            // "has_timer" decides whether it does.
            reader.Expiration(Keys::Timer::Expiration, record.ExpirationTime);
            reader.Flag(Keys::Timer::HasTimer, record.HasExpirationTime);
        });
}

std::shared_ptr<InAppMessagePopupStandardDto> InAppMessagePopupStandardDto::Create(
    const InAppMessageTemplateProperties* properties, InAppMessageShowCallback onShow,
    InAppMessageDismissCallback onDismiss, std::string& error)
{
    return Build<InAppMessagePopupStandardDto>(
        properties, std::move(onShow), std::move(onDismiss), error, [](auto& record, Reader& reader) {
            reader.Flag(Keys::Banner::Enabled, record.HasBanner);
            reader.String(Keys::Banner::Title, record.BannerTitle);
            record.ReadButtons(reader);
            reader.Flag(Keys::Subscript::Enabled, record.HasSubscript);
            reader.String(Keys::Subscript::Color, record.SubscriptColor);
            reader.String(Keys::Subscript::Text, record.SubscriptText);
            // The standard template counts down whenever the message expires; it does not read "has_timer".
            if (reader.Expiration(Keys::Timer::Expiration, record.ExpirationTime))
                record.HasExpirationTime = true;
        });
}

} // namespace ruvo::ui

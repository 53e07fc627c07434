/*
 * Puts localized text or images into the elements of a scene object and does so again on each
 * LocalizationsUpdatedEvent. The text components look up their element and post-processors once in
 * Start, update, and then subscribe; the image component subscribes while it is enabled and looks
 * its element up at each update. FollowLanguage makes the subscription and answers the function
 * kept in _unregister. That function must run before the component goes, as the registered
 * callback holds a bare this.
 */
#include "ui/localization/LocalizeComponents.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringFormat.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizedTextPostProcessor.h"

namespace ruvo {
namespace {

// Asked for each time: the installed logger factory may change (start-up, tests).
std::shared_ptr<ILogger> Logger()
{
    return LogManager::Instance().GetLogger("Localization");
}

// Registers the update for LocalizationsUpdatedEvent and answers what unregisters it.
std::function<void()> FollowLanguage(std::function<void()> update)
{
    auto handler = DomainEvents::RegisterDomainEventHandler<LocalizationsUpdatedEvent>(
        [update = std::move(update)](const LocalizationsUpdatedEvent&) { update(); });
    // The closure shares ownership of the handler, so the very one that was registered can still
    // be named when it is removed.
    return [handler] { DomainEvents::UnregisterDomainEventHandler<LocalizationsUpdatedEvent>(*handler); };
}

std::string PostProcessed(std::string text, const std::vector<LocalizedTextPostProcessor*>& postProcessors)
{
    // Each processor gets the result of the one before, so their order matters; with none the text
    // comes back unchanged.
    for (auto* processor : postProcessors)
        text = processor->PostProcess(text);
    return text;
}

void Unregister(std::function<void()>& unregister)
{
    // The slot is emptied before the call, so a second Unregister does nothing and LocalizeImage
    // can fill it again at its next enabling.
    if (auto call = std::exchange(unregister, {}))
        call();
}

} // namespace

void LocalizeRichText::Start()
{
    _text = GetComponent<IRichTextElement>();
    _postProcessors = GetComponents<LocalizedTextPostProcessor>();
    UpdateText();
    _unregister = FollowLanguage([this] { UpdateText(); });
}

void LocalizeRichText::OnDestroy()
{
    Unregister(_unregister);
}

void LocalizeRichText::UpdateText()
{
    if (localizationKey.empty()) {
        Logger()->Warn("LocalizeRichText component has no key! Fix it or remove it!");
        return;
    }
    if (!_text)
        return;
    const auto answer = LocalizationManager::GetString(localizationKey, _text->GetText(),
        localizationContext.empty() ? std::nullopt : std::optional<std::string>(localizationContext),
        textIncludesTheming);
    if (!answer || answer->empty())
        return;
    _text->SetText(PostProcessed(*answer, _postProcessors));
}

void LocalizeText::Start()
{
    _text = GetComponent<IPlainTextElement>();
    _postProcessors = GetComponents<LocalizedTextPostProcessor>();
    UpdateText();
    _unregister = FollowLanguage([this] { UpdateText(); });
}

void LocalizeText::OnDestroy()
{
    Unregister(_unregister);
}

void LocalizeText::UpdateText()
{
    if (localizationKey.empty()) {
        Logger()->Warn("LocalizeText component has no key! Fix it or remove it!");
        return;
    }
    if (!_text) {
        const std::string& name = GetGameObject().Name();
        if (GetComponent<IRichTextElement>())
            Logger()->Warn(
                "LocalizeText on " + name + " has no plain text element but a rich-text one: use LocalizeRichText");
        else
            Logger()->Warn("LocalizeText on " + name + " has no text element");
        return;
    }
    const auto answer = LocalizationManager::GetString(localizationKey, _text->GetText(),
        localizationContext.empty() ? std::nullopt : std::optional<std::string>(localizationContext));
    // Only an absent answer falls back to the key, which then runs through the post-processors
    // like a translation.
    _text->SetText(PostProcessed(answer.value_or(localizationKey), _postProcessors));
}

void LocalizeImage::OnEnable()
{
    _unregister = FollowLanguage([this] { UpdateImage(); });
    // Updating at each enabling catches up with a language change that came while the component
    // was not listening.
    UpdateImage();
}

void LocalizeImage::OnDisable()
{
    Unregister(_unregister);
}

void LocalizeImage::UpdateImage()
{
    auto* element = GetComponent<IImageElement>();
    if (!element)
        return;
    const FormatArg language[] = {FormatArg(LocalizationManager::CurrentLanguageCode())};
    auto name = TryFormat(imageNameFormat, language);
    ImageHandle image;
    auto* resources = CommonServiceFactory::GetServiceIfExists<IImageResources>();
    if (name && resources)
        image = resources->LoadImage(name.Text);
    // A format that cannot be filled, absent image resources and an unknown name all end here. For
    // "Logo_{0}" and the code "de" the warning names Logo_de, or the raw format if filling it
    // failed.
    if (!image) {
        Logger()->Warn("Image named " + (name ? name.Text : imageNameFormat) + " not found");
        image = DefaultImage;
    }
    element->SetImage(std::move(image));
}

} // namespace ruvo

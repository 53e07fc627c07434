#pragma once

// The components that localize what a scene object shows, with no code of their own: LocalizeRichText
// and LocalizeText put the localized text of a key into the object's text element, LocalizeImage puts
// the current language's image into its image element. All three follow LocalizationsUpdatedEvent. A
// misconfigured component warns on each update and leaves the element as it is; nothing is thrown.

#include "platform/engine/Component.h"
#include "ui/localization/TextElements.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {

class LocalizedTextPostProcessor;

// The rich-text element's text as authored in the scene is the English default, so an untranslated key
// shows the scene's text (when the scene also gives a comment). An empty answer leaves the element alone.
class LocalizeRichText final : public engine::Component {
public:
    std::string localizationKey;
    std::string localizationContext;
    bool textIncludesTheming = false;

    const std::string& LocalizationKey() const { return localizationKey; }
    const std::string& LocalizationContext() const { return localizationContext; }

    void UpdateText();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IRichTextElement* _text = nullptr;
    std::vector<LocalizedTextPostProcessor*> _postProcessors;
    std::function<void()> _unregister;
};

// The same for the plain text element, unthemed. Its answer is always written, the empty text too; a key
// without any text (missing, and no comment to take the scene's text as default) shows the key itself.
class LocalizeText final : public engine::Component {
public:
    std::string localizationKey;
    std::string localizationContext;

    const std::string& LocalizationKey() const { return localizationKey; }
    const std::string& LocalizationContext() const { return localizationContext; }

    void UpdateText();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IPlainTextElement* _text = nullptr;
    std::vector<LocalizedTextPostProcessor*> _postProcessors;
    std::function<void()> _unregister;
};

// imageNameFormat names the image with the language code in place of {0} ("Logo_{0}"); listens only while
// enabled. A missing image shows DefaultImage.
class LocalizeImage final : public engine::Component {
public:
    std::string imageNameFormat;
    ImageHandle DefaultImage;

    const std::string& ImageNameFormat() const { return imageNameFormat; }

    void UpdateImage();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void()> _unregister;
};

} // namespace ruvo

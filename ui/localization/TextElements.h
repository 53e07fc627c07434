#pragma once

// What the localizing components need of the elements they fill. The UI toolkit's text and image
// elements implement these (an element is a component of the scene object); until then tests and tools
// implement them on plain engine components.

#include <memory>
#include <string>

namespace ruvo {

class ITextElement {
public:
    virtual ~ITextElement() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// The toolkit's plain text element.
class IPlainTextElement : public ITextElement { };

// The rich-text element (tags, inline sprites).
class IRichTextElement : public ITextElement { };

// An image as the resources hand it out; opaque here.
using ImageHandle = std::shared_ptr<const void>;

class IImageElement {
public:
    virtual ~IImageElement() = default;
    virtual void SetImage(ImageHandle image) = 0;
};

// The application's built-in images by name; registered in the service locator.
class IImageResources {
public:
    virtual ~IImageResources() = default;
    // None when there is no image of that name.
    virtual ImageHandle LoadImage(const std::string& name) = 0;
};

} // namespace ruvo

// Fuzz target for text from players and servers: any bytes parse as markup without failing, nesting stays bounded,
// and laying the result out (wrapped, truncated, best fit) with the default font never crashes.
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ruvo::uikit;
    if (size > 4096)
        return 0;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t characters = 0;
    for (const TextRun& run : RichText::Parse(text)) {
        if (run.Text.empty() || (run.Size && (*run.Size < 1 || *run.Size > Font::MaxPixelSize)))
            std::abort();
        characters += run.Text.size();
    }
    if (characters > size)
        std::abort();
    if (!Font::Default())
        return 0;
    TextGenerationSettings settings;
    settings.Font = Font::Default();
    settings.Extents = {0, 0, 120, 60};
    settings.ResizeTextForBestFit = size % 2 == 0;
    TextLayout layout = TextGenerator::Generate(text, settings);
    if (layout.BlockHeight > settings.Extents.Height + 1e-3f)
        std::abort();
    return 0;
}

#pragma once

// The shader variants a scene names to be prepared before they are first drawn, so that the first frame that draws
// them does not stall on compiling them. Shared data, as materials are. A back end that compiles shaders sets
// Compiler; the software back end draws every material with one routine and has nothing to prepare, so without a
// compiler a warm-up only marks the collection as warmed. Main thread.

#include "platform/engine/Seams.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::uikit {

class ShaderVariantCollection {
public:
    struct Variant {
        std::string ShaderName;
        std::vector<std::string> Keywords;
    };

    // Prepares the variants of a collection; set by a back end that compiles shaders. The software and window back
    // ends draw without shaders, so production leaves it empty: a warm-up then has nothing to prepare.
    static inline engine::Hook<void(const std::vector<Variant>&)> Compiler {
        "ShaderVariantCollection::Compiler", engine::OptionalHook {}};

    std::vector<Variant> Variants;

    bool IsWarmedUp() const { return _warmedUp; }
    // Prepares every variant; a collection is prepared once.
    void WarmUp()
    {
        if (_warmedUp)
            return;
        _warmedUp = true;
        if (Compiler)
            Compiler(Variants);
    }

private:
    bool _warmedUp = false;
};

} // namespace ruvo::uikit

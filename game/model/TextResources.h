#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

// The application's own text resources, loaded by name. They are compiled into the program, so a
// build always has them: the files below game/model/resources, named by their path there without the
// extension ("Localization/en/LocalizationContent"), and the default board layout. Tests replace one
// for a scope to see how its readers fail. Main thread.
namespace TextResources {

// The text of the resource, or none when there is no resource of that name.
std::optional<std::string> Load(std::string_view name);

// Replaces one resource (none: the resource is missing) until it goes out of scope. Not nestable for
// the same name.
class ScopedOverride {
public:
    ScopedOverride(std::string name, std::optional<std::string> text);
    ~ScopedOverride();
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

private:
    std::string _name;
};

namespace detail {
struct EmbeddedResource {
    std::string_view Name;
    std::string_view Text;
};
// The generated table of the resource files, ended by an empty entry.
extern const EmbeddedResource EmbeddedResources[];
extern const std::size_t EmbeddedResourceCount;
} // namespace detail

} // namespace TextResources
} // namespace ruvo

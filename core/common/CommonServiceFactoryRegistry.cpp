/*
 * Keeps the process-wide list of functions that empty service slots, and names interface slots as
 * seams. A write to a slot passes its clearing function to Register, and ShutDownAll later calls
 * each listed function. DeclareInterfaceSeam and ReportUnbound both go through SeamName, so a seam
 * is declared and reported under the same name.
 */
#include "core/common/CommonServiceFactoryRegistry.h"

#include "platform/engine/Seams.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace ruvo {

namespace {

// A function-local static is built on first use, so registration also works from static
// initialisers in other source files.
std::mutex& ContainersLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<CommonServiceFactoryRegistry::SlotIdentity>& Containers()
{
    static std::vector<CommonServiceFactoryRegistry::SlotIdentity> containers;
    return containers;
}

} // namespace

void CommonServiceFactoryRegistry::Register(SlotIdentity slot)
{
    std::lock_guard lock(ContainersLock());
    auto& containers = Containers();
    if (std::find(containers.begin(), containers.end(), slot) == containers.end())
        containers.push_back(slot);
}

void CommonServiceFactoryRegistry::ShutDownAll()
{
    std::vector<SlotIdentity> slots;
    {
        std::lock_guard lock(ContainersLock());
        slots = Containers();
    }
    // Clearing a slot calls Register again, which takes the list's non-recursive mutex; holding it
    // here would deadlock.
    for (SlotIdentity clear : slots)
        clear();
}

std::string CommonServiceFactoryRegistry::SeamName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a malloc buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    constexpr std::string_view root = "ruvo::";
    if (name.starts_with(root))
        name.erase(0, root.size());
    return name;
}

bool CommonServiceFactoryRegistry::DeclareInterfaceSeam(const std::type_info& type, bool (*isBound)(const void*))
{
    const std::string name = SeamName(type);
    // An interface by the client's convention: I followed by a capital, after the last namespace.
    const auto unqualified = name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
    // A name such as "Image" fails on its lower-case second letter.
    if (unqualified.size() > 1 && unqualified[0] == 'I' && std::isupper(static_cast<unsigned char>(unqualified[1]))
        && name.find('<') == std::string::npos)
        engine::Seams::Declare(name, engine::SeamKind::Interface, isBound, nullptr);
    return true;
}

void CommonServiceFactoryRegistry::ReportUnbound(const std::type_info& type)
{
    engine::Seams::ReportUnbound(SeamName(type));
}

} // namespace ruvo

#include "services/core/DomainEventType.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace ruvo {

std::string DomainEventType::SimpleName() const
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(Type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : Type.name();
    // Only the last component of a qualified name; template arguments may hold "::" too, so cut
    // before the first '<'.
    auto templateStart = name.find('<');
    auto head = name.substr(0, templateStart);
    auto lastScope = head.rfind("::");
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

} // namespace ruvo

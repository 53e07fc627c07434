#pragma once

// Registers the economy's list cells with a type registry; classes already registered are left as they are. Call
// after FrameworkTypes::Register.

namespace ruvo::engine {
class TypeRegistry;
} // namespace ruvo::engine

namespace ruvo::ui {

class EconomyTypes {
public:
    EconomyTypes() = delete;
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui

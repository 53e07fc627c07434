/*
 * Looks up registered members by name and uses them on live objects. A class table links to its
 * base's table, and look-ups follow those links from the derived class towards the root. The
 * registry finds the table for an object's dynamic class, then hands over to the stored accessor.
 * Plain finders return null for a miss, while the operations on objects throw ReflectionError.
 * Member pointers handed out point into the tables' vectors, so registering more members on a
 * class can invalidate them.
 */
#include "platform/engine/Reflection.h"

#include <algorithm>

namespace ruvo::engine {

// Compares addresses, not names, so tables of two different registries never match even for the
// same class.
bool TypeInfo::IsA(const TypeInfo& other) const
{
    for (const TypeInfo* type = this; type; type = type->_base)
        if (type == &other)
            return true;
    return false;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const
{
    // The nearest class wins, so a derived property hides a base property of the same name; within
    // one class the first registered is found.
    for (const TypeInfo* type = this; type; type = type->_base)
        for (const auto& property : type->_properties)
            if (property.Name == name)
                return &property;
    return nullptr;
}

const SettingInfo* TypeInfo::FindSetting(std::string_view name) const
{
    for (const TypeInfo* type = this; type; type = type->_base)
        for (const auto& setting : type->_settings)
            if (setting.Name == name)
                return &setting;
    return nullptr;
}

std::vector<const MethodInfo*> TypeInfo::FindMethods(std::string_view name) const
{
    // A derived class's method with the same parameter types overrides the base's: only the derived one is found.
    auto sameParameters = [](const MethodInfo& a, const MethodInfo& b) {
        // The four-iterator form also compares lengths, so (int) and (int, int) count as
        // different. Result types play no part.
        return std::equal(a.Parameters.begin(), a.Parameters.end(), b.Parameters.begin(), b.Parameters.end(),
            [](const ValueType& x, const ValueType& y) { return x.Name == y.Name; });
    };
    std::vector<const MethodInfo*> found;
    for (const TypeInfo* type = this; type; type = type->_base) {
        // Marks where the methods of more derived classes end, so a method is hidden only by those
        // and not by its own class's overloads. With Add(int) in the derived class and Add(int)
        // and Add(float) in the base, the result is the derived Add(int), then the base
        // Add(float). An index is kept because push_back may invalidate iterators.
        const std::size_t fromDerived = found.size();
        for (const auto& method : type->_methods)
            if (method.Name == name
                && std::none_of(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(fromDerived),
                    [&](const MethodInfo* seen) { return sameParameters(*seen, method); }))
                found.push_back(&method);
    }
    return found;
}

const MethodInfo& TypeInfo::ResolveMethod(std::string_view name, std::span<const Value> arguments) const
{
    // Checked first only to tell an unknown name from arguments that fit no overload; an ambiguity
    // error passes through from the call below.
    if (FindMethods(name).empty())
        throw ReflectionError("no method " + std::string(name) + " on " + _name);
    if (const MethodInfo* method = TryResolveMethod(name, arguments))
        return *method;
    throw ReflectionError("no overload of " + _name + "." + std::string(name) + " takes these "
        + std::to_string(arguments.size()) + " arguments");
}

const MethodInfo* TypeInfo::TryResolveMethod(std::string_view name, std::span<const Value> arguments) const
{
    auto candidates = FindMethods(name);
    const MethodInfo* best = nullptr;
    // Below any real score, so a method without parameters, which scores 0, can still be chosen.
    int bestScore = -1;
    bool tie = false;
    for (const MethodInfo* method : candidates) {
        if (method->Parameters.size() != arguments.size())
            continue;
        int score = 0;
        bool fits = true;
        for (std::size_t i = 0; i < arguments.size() && fits; ++i) {
            Fit fit = method->Parameters[i].Accepts(arguments[i]);
            fits = fit != Fit::No;
            // Exact adds 2 and Convertible 1. For one int argument, an overload taking int scores
            // 2 and beats one taking Value with 1.
            score += static_cast<int>(fit);
        }
        if (!fits)
            continue;
        if (score > bestScore) {
            best = method;
            bestScore = score;
            // A better match makes earlier ties irrelevant; only a tie at the final best score is
            // an error. Two ints passed to overloads (Value, int) and (int, Value) give 3 each and
            // are refused.
            tie = false;
        } else if (score == bestScore) {
            tie = true;
        }
    }
    if (best && tie)
        throw ReflectionError("the call of " + _name + "." + std::string(name) + " is ambiguous");
    return best;
}

std::vector<const SettingInfo*> TypeInfo::Settings() const
{
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* type = this; type; type = type->_base)
        chain.push_back(type);
    std::vector<const SettingInfo*> settings;
    // The chain was collected from derived to base, so it is walked backwards. Nothing is hidden
    // here: a name registered in both a base and a derived class appears twice.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& setting : (*it)->_settings)
            settings.push_back(&setting);
    return settings;
}

TypeRegistry& TypeRegistry::Shared()
{
    // Built on the first call, so it does not depend on the order of static initialisation.
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type, const TypeInfo* base)
{
    // Both keys are checked before either map changes, so a refused definition leaves the registry
    // as it was.
    if (_types.contains(type) || _byName.contains(name))
        throw ReflectionError(name + " is already defined");
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not.
    auto info = std::unique_ptr<TypeInfo>(new TypeInfo(std::move(name), type, base));
    TypeInfo& added = *info;
    // The name parameter has been moved from, so the key comes from the table. The stored pointer
    // stays valid because moving the unique_ptr does not move the table.
    _byName.emplace(added.Name(), &added);
    _types.emplace(type, std::move(info));
    return added;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const
{
    auto found = _types.find(type);
    return found == _types.end() ? nullptr : found->second.get();
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) const
{
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::TypeOf(const Reflectable& object) const
{
    // typeid on a polymorphic reference gives the dynamic class, and the match is exact: an
    // unregistered class derived from a registered one throws instead of using its base's table.
    if (const TypeInfo* type = Find(typeid(object)))
        return *type;
    throw ReflectionError(std::string("class not registered for reflection: ") + typeid(object).name());
}

Value TypeRegistry::GetProperty(Reflectable& object, std::string_view name) const
{
    const TypeInfo& type = TypeOf(object);
    const PropertyInfo* property = type.FindProperty(name);
    if (!property)
        throw ReflectionError("no property " + std::string(name) + " on " + type.Name());
    return property->Get(object);
}

void TypeRegistry::SetProperty(Reflectable& object, std::string_view name, const Value& value) const
{
    const TypeInfo& type = TypeOf(object);
    const PropertyInfo* property = type.FindProperty(name);
    if (!property)
        throw ReflectionError("no property " + std::string(name) + " on " + type.Name());
    // A read-only property has an empty Set, and calling that would throw std::bad_function_call
    // instead of a ReflectionError naming the property.
    if (!property->CanWrite())
        throw ReflectionError("property " + type.Name() + "." + std::string(name) + " is read-only");
    property->Set(object, value);
}

void TypeRegistry::WriteSetting(Reflectable& object, std::string_view name, const Value& value) const
{
    const TypeInfo& type = TypeOf(object);
    const SettingInfo* setting = type.FindSetting(name);
    if (!setting)
        throw ReflectionError("no setting " + std::string(name) + " on " + type.Name());
    // The stored setter checks the value's type, assigns the field and then calls OnSettingWritten
    // on the object.
    setting->Set(object, value);
}

Value TypeRegistry::Call(Reflectable& object, std::string_view name, std::span<const Value> arguments) const
{
    return TypeOf(object).ResolveMethod(name, arguments).Invoke(object, arguments);
}

void TypeRegistry::CopySettings(const Reflectable& source, Reflectable& target) const
{
    const TypeInfo& type = TypeOf(source);
    // One table exists per class, so comparing addresses is enough. The check comes before any
    // write, leaving target untouched on a mismatch.
    if (&TypeOf(target) != &type)
        throw ReflectionError("settings are copied between objects of one class");
    // Goes through the normal setters, so target gets one OnSettingWritten call per setting, at a
    // time when later settings still hold their old values.
    for (const SettingInfo* setting : type.Settings())
        setting->Set(target, setting->Get(source));
}

} // namespace ruvo::engine

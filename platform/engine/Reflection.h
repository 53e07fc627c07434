#pragma once

// Reflection by explicit registration: the members that may be reached by name (bindings find view-model properties,
// methods and settings this way) are listed in a per-class table, built by code at start-up in an order the caller
// chooses (a base before its derived classes), never by static initialisers. Only what is registered can be read,
// written or called by name; private fields stay private unless their class registers them as settings.
//
//     registry.Define<Counter, Reflectable>("Counter")
//         .Property("Count", &Counter::Count, &Counter::SetCount)
//         .Method("Add", &Counter::Add)
//         .Setting("_step", &Counter::_step);
//
// Names are exact and case-sensitive; every look-up walks the base chain, the class's own members first. A method
// name may be overloaded: a call picks the overload whose parameter count matches and whose parameter types accept
// the arguments, preferring exact types over a universal Value parameter or an object of a derived class; two
// equally good overloads are an error, never a guess. Main thread only once registration is over.

#include "platform/engine/GameObject.h"
#include "platform/engine/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ruvo::engine {

class ReflectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The base of classes whose members are reached by name (polymorphic, so that a look-up finds the dynamic class).
class Reflectable {
public:
    virtual ~Reflectable() = default;
    // After a setting of this object was written by name (a template's copy, a themer): settings are plain fields,
    // so a class that caches what they produce drops the cache here.
    virtual void OnSettingWritten() { }
};

// How well a value fits a parameter or field type.
enum class Fit { No = 0, Convertible = 1, Exact = 2 };

struct ValueType {
    std::string Name;
    Fit (*Accepts)(const Value&) = nullptr;
    bool Enumeration = false; // a reflected enumeration (its Name is the enumeration's)

    template<class D> static ValueType Of();
};

// Attributes attached to a class or member: any copyable value, found by its exact type.
class Attributes {
public:
    void Add(Value attribute) { _values.push_back(std::move(attribute)); }
    template<class A> const A* Find() const
    {
        for (const auto& value : _values)
            if (const A* found = value.TryGet<A>())
                return found;
        return nullptr;
    }

private:
    std::vector<Value> _values;
};

struct PropertyInfo {
    std::string Name;
    ValueType Type;
    std::function<Value(Reflectable&)> Get;
    std::function<void(Reflectable&, const Value&)> Set; // empty: read-only
    Attributes Marks;
    bool CanWrite() const { return static_cast<bool>(Set); }
};

// A named editable field: what a scene stores for an object, what a clone copies, and what may be written by name.
struct SettingInfo {
    std::string Name;
    ValueType Type;
    std::function<Value(const Reflectable&)> Get;
    std::function<void(Reflectable&, const Value&)> Set;
    Attributes Marks;
};

struct MethodInfo {
    std::string Name;
    std::vector<ValueType> Parameters;
    ValueType Result; // Name "Void" and no Accepts for a method without a result
    std::function<Value(Reflectable&, std::span<const Value>)> Invoke;
    Attributes Marks;
};

class TypeInfo {
public:
    const std::string& Name() const { return _name; }
    const TypeInfo* Base() const { return _base; }
    std::type_index Type() const { return _type; }
    Attributes& Marks() { return _marks; }
    const Attributes& Marks() const { return _marks; }
    // True for this class and every class derived from it.
    bool IsA(const TypeInfo& other) const;

    const PropertyInfo* FindProperty(std::string_view name) const;
    const SettingInfo* FindSetting(std::string_view name) const;
    // Every overload of the name, this class's first.
    std::vector<const MethodInfo*> FindMethods(std::string_view name) const;
    // The overload a call with these arguments takes. Throws ReflectionError when none fits or two fit equally.
    const MethodInfo& ResolveMethod(std::string_view name, std::span<const Value> arguments) const;
    // The same, but nullptr when no overload fits (an ambiguity still throws).
    const MethodInfo* TryResolveMethod(std::string_view name, std::span<const Value> arguments) const;
    // Every setting of the class and its bases, bases first.
    std::vector<const SettingInfo*> Settings() const;
    // Adds a new component of exactly this class to the object; empty unless the class was registered Creatable.
    const std::function<Object&(GameObject&)>& Creator() const { return _create; }

private:
    template<class T> friend class TypeBuilder;
    friend class TypeRegistry;
    TypeInfo(std::string name, std::type_index type, const TypeInfo* base)
        : _name(std::move(name))
        , _type(type)
        , _base(base)
    { }

    std::string _name;
    std::type_index _type;
    const TypeInfo* _base;
    Attributes _marks;
    std::vector<PropertyInfo> _properties;
    std::vector<SettingInfo> _settings;
    std::vector<MethodInfo> _methods;
    std::function<Object&(GameObject&)> _create;
};

namespace detail {
// The engine class a pointer or handle parameter refers to (void for other types).
template<class D> struct ObjectTarget {
    using Type = void;
};
template<class T>
requires std::is_base_of_v<Object, T>
struct ObjectTarget<T*> {
    using Type = T;
};
template<class T> struct ObjectTarget<Handle<T>> {
    using Type = T;
};
template<class D> constexpr bool IsObjectParameter = !std::is_void_v<typename ObjectTarget<D>::Type>;

template<class D> D FromValue(const Value& value)
{
    if constexpr (std::is_same_v<D, Value>) {
        return value;
    } else if constexpr (IsObjectParameter<D>) {
        return D(value.AsObject<typename ObjectTarget<D>::Type>());
    } else if constexpr (DescribedEnum<D>) {
        return value.GetEnum<D>();
    } else {
        return value.Get<D>();
    }
}
template<class R> Value ToValue(R&& result)
{
    using D = std::decay_t<R>;
    if constexpr (std::is_same_v<D, Value>)
        return std::forward<R>(result);
    else if constexpr (std::is_constructible_v<Value, D> && !std::is_same_v<D, char>)
        return Value(std::forward<R>(result));
    else
        return Value::Boxed<D>(std::forward<R>(result));
}
} // namespace detail

template<class D> ValueType ValueType::Of()
{
    ValueType type;
    if constexpr (std::is_same_v<D, Value>) {
        type.Name = "Value";
        type.Accepts = [](const Value&) { return Fit::Convertible; };
    } else if constexpr (detail::IsObjectParameter<D>) {
        using T = typename detail::ObjectTarget<D>::Type;
        type.Name = typeid(T).name();
        type.Accepts = [](const Value& value) {
            if (value.IsNone())
                return Fit::Convertible;
            if (value.Is<T>())
                return Fit::Exact;
            return value.AsObject<T>() ? Fit::Convertible : Fit::No;
        };
    } else if constexpr (DescribedEnum<D>) {
        type.Name = Value::TypeNameOf<D>();
        type.Accepts = [](const Value& value) { return value.IsEnum<D>() ? Fit::Exact : Fit::No; };
        type.Enumeration = true;
    } else {
        type.Name = Value::TypeNameOf<D>();
        type.Accepts = [](const Value& value) { return value.Is<D>() ? Fit::Exact : Fit::No; };
    }
    return type;
}

template<class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type)
        : _type(type)
    { }

    template<class G> TypeBuilder& Property(std::string name, G (T::*getter)() const)
    {
        return AddProperty<G>(std::move(name), getter, nullptr);
    }
    template<class G, class S> TypeBuilder& Property(std::string name, G (T::*getter)() const, void (T::*setter)(S))
    {
        return AddProperty<G>(std::move(name), getter, [setter](Reflectable& target, const Value& value) {
            (Self(target).*setter)(detail::FromValue<std::decay_t<S>>(Checked<std::decay_t<S>>(value)));
        });
    }
    template<class F> TypeBuilder& Setting(std::string name, F T::*field)
    {
        SettingInfo info {std::move(name), ValueType::Of<F>(),
            [field](const Reflectable& target) { return detail::ToValue(Self(target).*field); },
            [field](Reflectable& target, const Value& value) {
                Self(target).*field = detail::FromValue<F>(Checked<F>(value));
                target.OnSettingWritten();
            },
            {}};
        _type._settings.push_back(std::move(info));
        return *this;
    }
    template<class R, class... A> TypeBuilder& Method(std::string name, R (T::*method)(A...))
    {
        return AddMethod<R, A...>(std::move(name), [method](Reflectable& target, auto&&... args) -> decltype(auto) {
            return (Self(target).*method)(std::forward<decltype(args)>(args)...);
        });
    }
    template<class R, class... A> TypeBuilder& Method(std::string name, R (T::*method)(A...) const)
    {
        return AddMethod<R, A...>(std::move(name), [method](Reflectable& target, auto&&... args) -> decltype(auto) {
            return (Self(target).*method)(std::forward<decltype(args)>(args)...);
        });
    }
    // Lets Instantiate make components of this class (T a component with a default constructor).
    TypeBuilder& Creatable()
    {
        _type._create = [](GameObject& object) -> Object& { return object.AddComponent<T>(); };
        return *this;
    }
    // An attribute of the class, or (with a member name) of the member registered last under that name.
    TypeBuilder& Mark(Value attribute)
    {
        _type._marks.Add(std::move(attribute));
        return *this;
    }
    TypeBuilder& MarkMember(std::string_view member, Value attribute);

private:
    static T& Self(Reflectable& target) { return dynamic_cast<T&>(target); }
    static const T& Self(const Reflectable& target) { return dynamic_cast<const T&>(target); }
    template<class D> static const Value& Checked(const Value& value)
    {
        if (ValueType::Of<D>().Accepts(value) == Fit::No)
            throw ReflectionError("cannot assign a " + value.TypeName() + " to a " + Value::TypeNameOf<D>());
        return value;
    }
    template<class G, class Getter>
    TypeBuilder& AddProperty(std::string name, Getter getter, std::function<void(Reflectable&, const Value&)> setter)
    {
        PropertyInfo info {std::move(name), ValueType::Of<std::decay_t<G>>(),
            [getter](Reflectable& target) { return detail::ToValue((Self(target).*getter)()); }, std::move(setter), {}};
        _type._properties.push_back(std::move(info));
        return *this;
    }
    template<class R, class... A, class Call> TypeBuilder& AddMethod(std::string name, Call call)
    {
        MethodInfo info;
        info.Name = std::move(name);
        info.Parameters = {ValueType::Of<std::decay_t<A>>()...};
        if constexpr (std::is_void_v<R>)
            info.Result.Name = "Void";
        else
            info.Result = ValueType::Of<std::decay_t<R>>();
        info.Invoke = [call](Reflectable& target, std::span<const Value> args) -> Value {
            if (args.size() != sizeof...(A))
                throw ReflectionError("wrong number of arguments");
            return InvokeWith<R, A...>(call, target, args, std::index_sequence_for<A...> {});
        };
        _type._methods.push_back(std::move(info));
        return *this;
    }
    template<class R, class... A, class Call, std::size_t... I>
    static Value InvokeWith(Call& call, Reflectable& target, std::span<const Value> args, std::index_sequence<I...>)
    {
        if constexpr (std::is_void_v<R>) {
            call(target, detail::FromValue<std::decay_t<A>>(Checked<std::decay_t<A>>(args[I]))...);
            return {};
        } else {
            return detail::ToValue(
                call(target, detail::FromValue<std::decay_t<A>>(Checked<std::decay_t<A>>(args[I]))...));
        }
    }

    TypeInfo& _type;
};

template<class T> TypeBuilder<T>& TypeBuilder<T>::MarkMember(std::string_view member, Value attribute)
{
    for (auto* list : {&_type._properties})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (it->Name == member) {
                it->Marks.Add(std::move(attribute));
                return *this;
            }
    for (auto it = _type._methods.rbegin(); it != _type._methods.rend(); ++it)
        if (it->Name == member) {
            it->Marks.Add(std::move(attribute));
            return *this;
        }
    for (auto it = _type._settings.rbegin(); it != _type._settings.rend(); ++it)
        if (it->Name == member) {
            it->Marks.Add(std::move(attribute));
            return *this;
        }
    throw ReflectionError("no member " + std::string(member) + " on " + _type.Name() + " to mark");
}

// The classes registered so far. Define a base before the classes derived from it.
class TypeRegistry {
public:
    // The registry the application fills at start-up.
    static TypeRegistry& Shared();

    // Registers T with Base (Reflectable for a root); throws ReflectionError when T is already registered or Base is
    // a class other than Reflectable that is not registered yet.
    template<class T, class Base> TypeBuilder<T> Define(std::string name)
    {
        static_assert(std::is_base_of_v<Reflectable, T> && std::is_base_of_v<Base, T>);
        const TypeInfo* base = nullptr;
        if constexpr (!std::is_same_v<Base, Reflectable>) {
            base = Find(typeid(Base));
            if (!base)
                throw ReflectionError(name + " is defined before its base class");
        }
        return TypeBuilder<T>(Add(std::move(name), typeid(T), base));
    }

    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* FindByName(std::string_view name) const;
    // The table of the object's dynamic class; throws ReflectionError when that class is not registered.
    const TypeInfo& TypeOf(const Reflectable& object) const;

    // Shorthands that look the member up on the object's class and use it; each throws ReflectionError for a name
    // that is not registered, a read-only property, or an argument of the wrong type.
    Value GetProperty(Reflectable& object, std::string_view name) const;
    void SetProperty(Reflectable& object, std::string_view name, const Value& value) const;
    void WriteSetting(Reflectable& object, std::string_view name, const Value& value) const;
    Value Call(Reflectable& object, std::string_view name, std::span<const Value> arguments) const;
    // Copies every setting of source's class (and its bases) into target, which must be of the same class.
    void CopySettings(const Reflectable& source, Reflectable& target) const;

private:
    TypeInfo& Add(std::string name, std::type_index type, const TypeInfo* base);

    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> _types;
    std::map<std::string, const TypeInfo*, std::less<>> _byName;
};

} // namespace ruvo::engine

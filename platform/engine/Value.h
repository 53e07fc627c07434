#pragma once

// Value: the dynamically typed value that travels between view models, bindings and reflected members. Its run-time
// type is exact: Is<T>() answers true only for exactly T (an int32 is not an int64, a float is not a double), so a
// member that wants a float is never handed a silently widened or narrowed number. Engine object references are the
// one place where "derived from" is asked: AsObject<T>() finds any live object whose class derives from T, and an
// object destroyed since the value was made reads as gone.
//
// Everything the engine does not know by name (date-times, time spans, records, attributes) is boxed: copied once
// into shared, immutable storage with its exact C++ type. Values are cheap to copy. Main thread only (object
// references are engine handles).

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace ruvo::engine {

struct Vector2 {
    float X = 0, Y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};
struct Vector3 {
    float X = 0, Y = 0, Z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};
// Components from 0 to 1.
struct Color {
    float R = 0, G = 0, B = 0, A = 1;
    friend bool operator==(const Color&, const Color&) = default;
};
// Components from 0 to 255.
struct Color32 {
    std::uint8_t R = 0, G = 0, B = 0, A = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// The names of an enumeration, for values that carry an enumeration with its type. An enumeration E takes part by a
// function `const EnumInfo& DescribeEnum(E)` found by argument-dependent lookup.
struct EnumInfo {
    std::string Name;
    std::type_index Type;
    std::vector<std::pair<std::string, std::int64_t>> Members;

    // The member's name, or nullptr for a number that names none.
    const std::string* NameOf(std::int64_t value) const;
    const std::int64_t* ValueOf(std::string_view name) const;
};

template<class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value)
{
    {
        DescribeEnum(value)
        } -> std::same_as<const EnumInfo&>;
};

struct EnumValue {
    const EnumInfo* Type = nullptr;
    std::int64_t Number = 0;
    friend bool operator==(const EnumValue& a, const EnumValue& b) { return a.Type == b.Type && a.Number == b.Number; }
};

class ValueTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value;
using Sequence = std::vector<Value>;

class Value {
public:
    enum class Kind {
        None,
        Bool,
        Int8,
        UInt8,
        Int16,
        UInt16,
        Int32,
        UInt32,
        Int64,
        UInt64,
        Float,
        Double,
        Text,
        Vector2,
        Vector3,
        Color,
        Color32,
        Enum,
        Object,
        Sequence,
        Boxed,
    };

    struct ObjectRef {
        Handle<Object> Target;
        std::type_index Type; // the object's dynamic class when the reference was made
        bool operator==(const ObjectRef& other) const { return Target == other.Target; }
    };
    struct Box {
        std::type_index Type;
        std::shared_ptr<const void> Data;
        bool (*Equal)(const void*, const void*) = nullptr;
        std::string (*Text)(const void*) = nullptr;
        bool operator==(const Box& other) const
        {
            return Type == other.Type
                && (Data == other.Data || (Equal && Data && other.Data && Equal(Data.get(), other.Data.get())));
        }
    };

    Value() = default;
    Value(std::nullptr_t) { }
    Value(bool value)
        : _storage(value)
    { }
    Value(std::int8_t value)
        : _storage(value)
    { }
    Value(std::uint8_t value)
        : _storage(value)
    { }
    Value(std::int16_t value)
        : _storage(value)
    { }
    Value(std::uint16_t value)
        : _storage(value)
    { }
    Value(std::int32_t value)
        : _storage(value)
    { }
    Value(std::uint32_t value)
        : _storage(value)
    { }
    Value(std::int64_t value)
        : _storage(value)
    { }
    Value(std::uint64_t value)
        : _storage(value)
    { }
    Value(float value)
        : _storage(value)
    { }
    Value(double value)
        : _storage(value)
    { }
    Value(const char* value)
        : _storage(std::string(value ? value : ""))
    { }
    Value(std::string_view value)
        : _storage(std::string(value))
    { }
    Value(std::string value)
        : _storage(std::move(value))
    { }
    Value(Vector2 value)
        : _storage(value)
    { }
    Value(Vector3 value)
        : _storage(value)
    { }
    Value(Color value)
        : _storage(value)
    { }
    Value(Color32 value)
        : _storage(value)
    { }
    Value(EnumValue value)
        : _storage(value)
    { }
    template<DescribedEnum E>
    Value(E value)
        : _storage(EnumValue {&DescribeEnum(value), static_cast<std::int64_t>(value)})
    { }
    Value(Sequence elements)
        : _storage(std::make_shared<const Sequence>(std::move(elements)))
    { }
    // A reference to an engine object (none for nullptr).
    template<class T>
    requires std::is_base_of_v<Object, T> Value(T* object)
    {
        if (object)
            _storage = ObjectRef {Handle<Object>(static_cast<Object*>(object)), std::type_index(typeid(*object))};
    }
    template<class T>
    requires std::is_base_of_v<Object, T> Value(const Handle<T>& object)
        : Value(object.Get())
    { }

    // Any other copyable type, boxed with its exact type.
    template<class T> static Value Boxed(T value)
    {
        static_assert(!std::is_same_v<T, Value>, "a value is not boxed in a value");
        Value result;
        Box box {std::type_index(typeid(T)), std::make_shared<const T>(std::move(value))};
        if constexpr (std::equality_comparable<T>)
            box.Equal
                = [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); };
        if constexpr (requires(const T& t) {
                          {
                              t.ToString()
                              } -> std::convertible_to<std::string>;
                      })
            box.Text = [](const void* data) { return std::string(static_cast<const T*>(data)->ToString()); };
        result._storage = std::move(box);
        return result;
    }

    Kind GetKind() const { return static_cast<Kind>(_storage.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }
    // None, or a reference to an object that has been destroyed since.
    bool IsNull() const { return IsNone() || (GetKind() == Kind::Object && !std::get<ObjectRef>(_storage).Target); }
    // The exact type's name, for messages ("Int32", "Text", a boxed type's compiler name, an enumeration's name).
    std::string TypeName() const;

    // True when the value is exactly a T (for an engine object: its class is exactly T).
    template<class T> bool Is() const { return TryGet<T>() != nullptr || IsExactObject<T>(); }

    // The value when it is exactly a T, else nullptr (engine objects: use AsObject).
    template<class T> const T* TryGet() const
    {
        if constexpr (DescribedEnum<T>) {
            return nullptr; // read enumerations with GetEnum
        } else if constexpr (std::is_same_v<T, Sequence>) {
            return AsSequence();
        } else if constexpr (IsStored<T>()) {
            return std::get_if<T>(&_storage);
        } else {
            auto* box = std::get_if<Box>(&_storage);
            if (!box || box->Type != std::type_index(typeid(T)))
                return nullptr;
            return static_cast<const T*>(box->Data.get());
        }
    }
    // Throws ValueTypeError unless the value is exactly a T.
    template<class T> const T& Get() const
    {
        if (const T* value = TryGet<T>())
            return *value;
        throw ValueTypeError("expected " + std::string(TypeNameOf<T>()) + ", got " + TypeName());
    }

    template<DescribedEnum E> bool IsEnum() const
    {
        auto* value = std::get_if<EnumValue>(&_storage);
        return value && value->Type && value->Type->Type == std::type_index(typeid(E));
    }
    template<DescribedEnum E> E GetEnum() const
    {
        if (!IsEnum<E>())
            throw ValueTypeError("expected " + DescribeEnum(E {}).Name + ", got " + TypeName());
        return static_cast<E>(std::get<EnumValue>(_storage).Number);
    }

    // The referenced object when it is alive and its class derives from T (T itself included), else nullptr.
    template<class T> T* AsObject() const
    {
        auto* ref = std::get_if<ObjectRef>(&_storage);
        return ref ? dynamic_cast<T*>(ref->Target.Get()) : nullptr;
    }
    const Sequence* AsSequence() const
    {
        auto* elements = std::get_if<std::shared_ptr<const Sequence>>(&_storage);
        return elements ? elements->get() : nullptr;
    }

    using Storage = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
        std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string, Vector2, Vector3, Color,
        Color32, EnumValue, ObjectRef, std::shared_ptr<const Sequence>, Box>;
    const Storage& Raw() const { return _storage; }

    friend bool operator==(const Value& a, const Value& b);

    template<class T> static std::string TypeNameOf()
    {
        if constexpr (std::is_same_v<T, Value>)
            return "Value";
        else if constexpr (DescribedEnum<T>)
            return DescribeEnum(T {}).Name;
        else if constexpr (std::is_same_v<T, Sequence>)
            return "Sequence";
        else if constexpr (IsStored<T>())
            return KindName(static_cast<Kind>(Storage(T {}).index()));
        else
            return typeid(T).name();
    }
    static const char* KindName(Kind kind);

private:
    template<class T> static constexpr bool IsStored()
    {
        return std::is_same_v<
                   T, bool> || std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color> || std::is_same_v<T, Color32>;
    }
    template<class T> bool IsExactObject() const
    {
        if constexpr (std::is_base_of_v<Object, T>) {
            auto* ref = std::get_if<ObjectRef>(&_storage);
            return ref && ref->Target && ref->Type == std::type_index(typeid(T));
        } else {
            return false;
        }
    }

    Storage _storage;
};

} // namespace ruvo::engine

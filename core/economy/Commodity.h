/*
 * Holds one commodity definition in private fields, each reached through a virtual getter and
 * setter. WireFields pairs those accessors with field numbers, so data goes out through the
 * getters and comes in through the setters, including any override in a derived class. The setters
 * store whatever they are given: nothing checks one property against another, for example Cap
 * against HardCapped, so a caller must keep such relations itself. The optional properties can
 * tell "not set" from 0 or an empty string, which the plain integers and flags cannot.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace ruvo {

// The server-side definition of a commodity, addressed by numeric id. Nothing in the client reads
// it; it is one of the wire model's types. Its properties are overridable accessor pairs, and the
// wire writes and reads them through the accessors. Everything is unset, 0 or false on construction.
class Commodity {
public:
    Commodity() = default;
    // Declaring the copy operations keeps the compiler from adding move operations, so std::move
    // on a Commodity still copies its strings. Copying a derived object into a plain Commodity
    // keeps only the members held here.
    Commodity(const Commodity&) = default;
    Commodity& operator=(const Commodity&) = default;
    // Virtual so that a derived object can be deleted through a Commodity pointer.
    virtual ~Commodity() = default;

    // The getters return by value, so changing a result leaves the object as it was; a change has
    // to go through the setter.
    virtual std::int32_t Id() const { return _id; }
    virtual void SetId(std::int32_t value) { _id = std::move(value); }
    virtual std::optional<std::string> Name() const { return _name; }
    // Taking the argument by value and moving it lets a caller hand over a temporary string
    // without a copy. For the numbers and flags below, the move is a plain copy. Passing
    // std::nullopt makes an optional property unset again.
    virtual void SetName(std::optional<std::string> value) { _name = std::move(value); }
    virtual std::optional<std::string> PluralName() const { return _pluralName; }
    virtual void SetPluralName(std::optional<std::string> value) { _pluralName = std::move(value); }
    virtual std::int32_t CategoryId() const { return _categoryId; }
    virtual void SetCategoryId(std::int32_t value) { _categoryId = std::move(value); }
    virtual bool IsExternal() const { return _isExternal; }
    virtual void SetIsExternal(bool value) { _isExternal = std::move(value); }
    virtual std::optional<std::string> MappedType() const { return _mappedType; }
    virtual void SetMappedType(std::optional<std::string> value) { _mappedType = std::move(value); }
    virtual std::optional<std::int32_t> MappedValue() const { return _mappedValue; }
    // Setting 0 differs from leaving this unset: 0 is written as a field, while an unset value is
    // left out.
    virtual void SetMappedValue(std::optional<std::int32_t> value) { _mappedValue = std::move(value); }
    virtual std::optional<std::string> Key() const { return _key; }
    virtual void SetKey(std::optional<std::string> value) { _key = std::move(value); }
    virtual std::optional<std::int32_t> Cap() const { return _cap; }
    virtual void SetCap(std::optional<std::int32_t> value) { _cap = std::move(value); }
    virtual std::optional<std::int32_t> RechargeAmount() const { return _rechargeAmount; }
    virtual void SetRechargeAmount(std::optional<std::int32_t> value) { _rechargeAmount = std::move(value); }
    virtual std::optional<TimeSpan> RechargeTime() const { return _rechargeTime; }
    virtual void SetRechargeTime(std::optional<TimeSpan> value) { _rechargeTime = std::move(value); }
    virtual std::optional<std::string> Metadata() const { return _metadata; }
    virtual void SetMetadata(std::optional<std::string> value) { _metadata = std::move(value); }
    virtual bool System() const { return _system; }
    virtual void SetSystem(bool value) { _system = std::move(value); }
    virtual bool Active() const { return _active; }
    virtual void SetActive(bool value) { _active = std::move(value); }
    virtual bool Consumable() const { return _consumable; }
    virtual void SetConsumable(bool value) { _consumable = std::move(value); }
    virtual std::optional<std::int32_t> CapIncreaseCommodityId() const { return _capIncreaseCommodityId; }
    virtual void SetCapIncreaseCommodityId(std::optional<std::int32_t> value)
    {
        _capIncreaseCommodityId = std::move(value);
    }
    virtual bool HardCapped() const { return _hardCapped; }
    virtual void SetHardCapped(bool value) { _hardCapped = std::move(value); }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = Commodity;
        // The numbers identify the properties in the bytes, so renumbering one makes data written
        // earlier land in the wrong property or be skipped. A new property needs a number of its
        // own. The getter and setter in a pair must belong to the same property, as a mismatch
        // between two of the same type would still compile.
        return Fields(Property(1, &C::Id, &C::SetId), Property(2, &C::Name, &C::SetName),
            Property(3, &C::PluralName, &C::SetPluralName), Property(4, &C::CategoryId, &C::SetCategoryId),
            Property(5, &C::IsExternal, &C::SetIsExternal), Property(6, &C::MappedType, &C::SetMappedType),
            Property(7, &C::MappedValue, &C::SetMappedValue), Property(8, &C::Key, &C::SetKey),
            Property(9, &C::Cap, &C::SetCap), Property(10, &C::RechargeAmount, &C::SetRechargeAmount),
            Property(11, &C::RechargeTime, &C::SetRechargeTime), Property(12, &C::Metadata, &C::SetMetadata),
            Property(13, &C::System, &C::SetSystem), Property(14, &C::Active, &C::SetActive),
            Property(15, &C::Consumable, &C::SetConsumable),
            Property(16, &C::CapIncreaseCommodityId, &C::SetCapIncreaseCommodityId),
            Property(17, &C::HardCapped, &C::SetHardCapped));
    }

private:
    // The plain numbers and flags need these initializers, since the defaulted constructor would
    // otherwise leave them indeterminate; the optionals start out empty by themselves.
    std::int32_t _id = 0;
    std::optional<std::string> _name;
    std::optional<std::string> _pluralName;
    std::int32_t _categoryId = 0;
    bool _isExternal = false;
    std::optional<std::string> _mappedType;
    std::optional<std::int32_t> _mappedValue;
    std::optional<std::string> _key;
    std::optional<std::int32_t> _cap;
    std::optional<std::int32_t> _rechargeAmount;
    std::optional<TimeSpan> _rechargeTime;
    std::optional<std::string> _metadata;
    bool _system = false;
    bool _active = false;
    bool _consumable = false;
    std::optional<std::int32_t> _capIncreaseCommodityId;
    bool _hardCapped = false;
};
RUVO_WIRE_DECLARE(147, Commodity);

} // namespace ruvo

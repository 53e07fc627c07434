/*
 * Keeps a category's four values in private fields and moves them to and from the wire through the
 * virtual accessors listed in WireFields. Name and key may be unset, while the id and the flag
 * always have a value.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace ruvo {

// The server-side record of a commodity category ("BonusRolls", ...). Its properties are
// overridable accessor pairs, and the wire writes and reads them through the accessors.
class CommodityCategory {
public:
    CommodityCategory() = default;
    // With the copy operations declared, no move operations are generated, so moving a category
    // copies it.
    CommodityCategory(const CommodityCategory&) = default;
    CommodityCategory& operator=(const CommodityCategory&) = default;
    virtual ~CommodityCategory() = default;

    virtual std::int32_t Id() const { return _id; }
    virtual void SetId(std::int32_t value) { _id = std::move(value); }
    virtual std::optional<std::string> Name() const { return _name; }
    virtual void SetName(std::optional<std::string> value) { _name = std::move(value); }
    virtual std::optional<std::string> Key() const { return _key; }
    virtual void SetKey(std::optional<std::string> value) { _key = std::move(value); }
    virtual bool System() const { return _system; }
    virtual void SetSystem(bool value) { _system = std::move(value); }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = CommodityCategory;
        // Each number belongs to one property in the bytes and must stay with it; a getter paired
        // with another property's setter of the same type would compile unnoticed.
        return Fields(Property(1, &C::Id, &C::SetId), Property(2, &C::Name, &C::SetName),
            Property(3, &C::Key, &C::SetKey), Property(4, &C::System, &C::SetSystem));
    }

private:
    std::int32_t _id = 0;
    std::optional<std::string> _name;
    std::optional<std::string> _key;
    bool _system = false;
};
RUVO_WIRE_DECLARE(148, CommodityCategory);

} // namespace ruvo

// Conversions between the alternatives of a Value, as a typed field of the
// caller would take them: numbers round to the nearest integer with halves to
// the even neighbour, and a value that does not fit converts to nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/Registry.h"

namespace nox::settings {

std::optional<std::string> ToText(const Value& value);
std::optional<bool> ToBool(const Value& value);
std::optional<std::int16_t> ToInt16(const Value& value);
std::optional<std::int32_t> ToInt32(const Value& value);
std::optional<double> ToDouble(const Value& value);

// Stores value into field as the alternative that field holds; a value that
// does not convert leaves field as it was and gives false.
bool StoreAs(Value& field, const Value& value);

}  // namespace nox::settings

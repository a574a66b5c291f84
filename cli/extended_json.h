// JSON whose numbers are extended numbers, so that every value of the solver reads back
// bit for bit. nlohmann's parser reads such numbers with strtold; its writer, though,
// formats a number type that is neither float nor double with "%.*g", which expects a
// double. The specialisation below writes them with "%.*Lg" and 21 significant digits,
// enough for any 64-bit significand to read back unchanged.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace rootscan {

using ExtendedJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                          std::int64_t, std::uint64_t, long double>;

}  // namespace rootscan

template <>
inline void nlohmann::detail::serializer<rootscan::ExtendedJson>::dump_float(long double x,
                                                                             std::false_type) {
  constexpr int kDigits = std::numeric_limits<long double>::max_digits10;  // 21
  // At most 28 characters ("-1.23456789012345678901e-4951"): the 64-byte buffer holds them.
  const int length = std::snprintf(number_buffer.data(), number_buffer.size(), "%.*Lg", kDigits, x);
  bool hasPointOrExponent = false;
  for (int i = 0; i < length; ++i) {
    char& c = number_buffer[static_cast<std::size_t>(i)];
    if (c == decimal_point && decimal_point != '\0')
      c = '.';  // whatever the C locale's decimal point
    hasPointOrExponent |= c == '.' || c == 'e';
  }
  o->write_characters(number_buffer.data(), static_cast<std::size_t>(length));
  if (!hasPointOrExponent)
    o->write_characters(".0", 2);  // stays a floating-point number when read back
}

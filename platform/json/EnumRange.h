#pragma once

namespace vb {

// Every enumeration stored in a save file specialises this with its valid numeric values:
//   template <> struct EnumRange<MonsterRecord> { static constexpr int min = 0, max = 2; };
// An enumeration without one does not compile as a stored field.
template <class E>
struct EnumRange;

}  // namespace vb

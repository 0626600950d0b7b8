#pragma once

namespace vb {

// Inclusive bounds of a stored number, declared beside the field:
// v("_crystals", _crystals, vb::Range{0, 9}). Reading rejects a value outside them; writing
// clamps one into them (with an error line), so a save is never written that cannot be read.
template <class T>
struct Range {
    T min;
    T max;
};

template <class T>
Range(T, T) -> Range<T>;

}  // namespace vb

#pragma once

namespace vb {

// A stored record: declares its stored fields once, in declaration order, for every visitor.
//   template <class V> void Visit(V& v) { Base::Visit(v); v("_money", _money); ... }
template <class T, class Visitor>
concept JsonRecord = requires(T& record, Visitor& visitor) {
    record.Visit(visitor);
};

}  // namespace vb

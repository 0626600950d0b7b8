#pragma once

namespace vb {

// A stored reference to a scene object or content record, written as {"instanceID":N}.
// The number only identifies the object within one run, 0 for none; reading ignores it
// and leaves 0 (the names stored beside a reference are what restore it).
struct InstanceRef {
    int instanceID = 0;

    bool operator==(const InstanceRef&) const = default;
};

}  // namespace vb

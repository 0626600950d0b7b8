/*
 * Tests a map that keeps its entries in the order they were added, with keys and values readable
 * as two parallel lists.
 */
#include "platform/json/SerializableMap.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vb {
namespace {

TEST(SerializableMap, KeepsInsertionOrderThroughEveryChange) {
    SerializableMap<int, std::string> map;
    EXPECT_TRUE(map.Add(4, "d"));
    EXPECT_TRUE(map.Add(1, "a"));
    EXPECT_FALSE(map.Add(4, "x"));  // an existing key is not replaced by Add
    map.Set(9, "i");
    map.Set(1, "A");  // replaced in place
    map[2] += "b";    // added with a default value first
    EXPECT_EQ(map.Keys(), (std::vector<int>{4, 1, 9, 2}));
    EXPECT_EQ(map.Values(), (std::vector<std::string>{"d", "A", "i", "b"}));

    EXPECT_TRUE(map.Remove(1));
    EXPECT_FALSE(map.Remove(1));
    EXPECT_FALSE(map.Contains(1));
    EXPECT_EQ(map.Find(1), nullptr);
    ASSERT_NE(map.Find(9), nullptr);
    EXPECT_EQ(*map.Find(9), "i");
    std::vector<int> visited;
    for (auto& [key, value] : map)
        visited.push_back(key);
    // Removing 1 from 4, 1, 9, 2 closes the gap without moving the others past each other.
    EXPECT_EQ(visited, (std::vector<int>{4, 9, 2}));
    EXPECT_EQ(map.Count(), 3u);

    map.Clear();
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_TRUE(map.Add(1, "again"));
}

TEST(SerializableMap, HoldsBoolValuesByReference) {
    SerializableMap<int, bool> route;
    route[3] = true;
    // A bool& can bind only to a real bool, not to the proxy that std::vector<bool> hands out. The
    // write through it must then show in Values().
    bool& done = route[3];
    done = false;
    EXPECT_EQ(route.Values(), (std::vector<bool>{false}));
}

}  // namespace
}  // namespace vb

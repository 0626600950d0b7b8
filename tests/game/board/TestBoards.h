#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vb::test {

// A two-way ring: HQ, then per region a core and its electoral squares, then the dragon
// valley, a destiny and a supervisor square. Each square's RIGHT is the next, LEFT the one
// before. The electoral and dragon-valley orders list the squares back to front, so tests
// see that the saved order is the listed one and not the order of "squares".
inline nlohmann::json RingBoard(int electoral_per_region, int dragon_valley,
                                std::vector<std::string> regions = {"SIYI_VILLAGE", "GUILD"}) {
    using nlohmann::json;
    json squares = json::array();
    json electoral = json::array(), valley = json::array(), cores = json::array();
    auto add = [&](std::string name, std::string kind, std::string region) {
        squares.push_back({{"name", name},
                           {"kind", kind},
                           {"region", region},
                           {"position", {static_cast<int>(squares.size()), 0, 0}}});
        return name;
    };
    add("HQ", "HEADQUARTER", "NONE");
    for (const auto& region : regions) {
        cores.push_back(add("Core_" + region, "CORE", region));
        for (int i = 0; i < electoral_per_region; ++i) {
            electoral.insert(electoral.begin(), add("E_" + region + "_" + std::to_string(i),
                                                    "GENERAL_ELECTORAL", region));
            squares.back()["base_price"] = 100 + 10 * i;
            squares.back()["broker"] = i == 0;
        }
    }
    for (int i = 0; i < dragon_valley; ++i)
        valley.insert(valley.begin(), add("DV_" + std::to_string(i), "DRAGONVALLEY", "NONE"));
    add("Destiny", "DESTINY", "NONE");
    add("Supervisor", "SUPERVISOR", "NONE");
    const std::size_t n = squares.size();
    for (std::size_t i = 0; i < n; ++i)
        squares[i]["neighbours"] = {{"RIGHT", squares[(i + 1) % n]["name"]},
                                    {"LEFT", squares[(i + n - 1) % n]["name"]}};
    return {{"squares", squares},
            {"electoral_order", electoral},
            {"dragon_valley_order", valley},
            {"core_order", cores}};
}

}  // namespace vb::test

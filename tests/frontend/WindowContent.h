#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vb::test {

// A loop of squares on a grid (board units of 2) with a short cut across its middle, so
// the board has a fork: the headquarters in a corner, per region a core and its vote banks
// (the first a broker), destiny, supervisor and three dragon-valley squares.
inline nlohmann::json LoopBoard(const std::vector<std::string>& regions, int stories) {
    using nlohmann::json;
    // HQ, per region a core, four vote banks and a destiny square, three dragon-valley
    // squares and the supervisor, round a ring of W x 5 cells.
    const int needed = 1 + static_cast<int>(regions.size()) * 6 + 4;
    const int W = std::max(8, (needed - 6 + 1) / 2);
    std::vector<std::pair<int, int>> cells;  // clockwise from the bottom-left corner
    for (int x = 0; x < W; ++x)
        cells.push_back({x, 0});
    for (int z = 1; z < 5; ++z)
        cells.push_back({W - 1, z});
    for (int x = W - 2; x >= 0; --x)
        cells.push_back({x, 4});
    for (int z = 3; z >= 1; --z)
        cells.push_back({0, z});
    json squares = json::array(), electoral = json::array(), valley = json::array(),
         cores = json::array();
    std::vector<std::string> names;
    auto add = [&](const std::string& name, const std::string& kind, const std::string& region,
                   std::pair<int, int> cell) {
        squares.push_back({{"name", name},
                           {"kind", kind},
                           {"region", region},
                           {"position", {cell.first * 2, 0, cell.second * 2}},
                           {"neighbours", json::object()}});
        names.push_back(name);
    };
    std::size_t c = 0;
    add("HQ", "HEADQUARTER", "NONE", cells[c++]);
    for (const auto& region : regions) {
        add("Core_" + region, "CORE", region, cells[c++]);
        cores.push_back("Core_" + region);
        for (int i = 0; i < 4; ++i) {
            const std::string name = "E_" + region + "_" + std::to_string(i);
            add(name, "GENERAL_ELECTORAL", region, cells[c++]);
            squares.back()["base_price"] = 300 + 50 * i;
            squares.back()["broker"] = i == 0;
            electoral.push_back(name);
        }
        add("Destiny_" + region, "DESTINY", "NONE", cells[c++]);
    }
    for (int i = 0; i < 3; ++i) {
        add("DV_" + std::to_string(i), "DRAGONVALLEY", "NONE", cells[c++]);
        valley.push_back("DV_" + std::to_string(i));
    }
    for (; c + 1 < cells.size(); ++c)
        add("Destiny_" + std::to_string(c), "DESTINY", "NONE", cells[c]);
    add("Supervisor", "SUPERVISOR", "NONE", cells[c++]);
    // Each ring square links both ways round the ring, by its direction on the grid.
    auto dir = [](std::pair<int, int> a, std::pair<int, int> b) {
        if (b.first > a.first) return "RIGHT";
        if (b.first < a.first) return "LEFT";
        return b.second > a.second ? "UP" : "DOWN";
    };
    const std::size_t ring = cells.size();
    for (std::size_t i = 0; i < ring; ++i) {
        const std::size_t next = (i + 1) % ring, prev = (i + ring - 1) % ring;
        squares[i]["neighbours"][dir(cells[i], cells[next])] = names[next];
        squares[i]["neighbours"][dir(cells[i], cells[prev])] = names[prev];
    }
    // A one-way short cut up the middle, from the bottom row to the top row: a fork.
    const int mid = W / 2;
    const std::size_t bottom = static_cast<std::size_t>(mid);
    const std::size_t top = static_cast<std::size_t>(W + 4 + (W - 2 - mid));
    for (int z = 1; z < 4; ++z)
        add("Cut_" + std::to_string(z), "DESTINY", "NONE", {mid, z});
    squares[bottom]["neighbours"]["UP"] = "Cut_1";
    squares[ring]["neighbours"]["UP"] = "Cut_2";
    squares[ring + 1]["neighbours"]["UP"] = "Cut_3";
    squares[ring + 2]["neighbours"]["UP"] = names[top];
    json locations = json::array();
    for (int i = 0; i < stories; ++i)
        locations.push_back({{"tileType", "DESTINY"}, {"region", "NONE"}});
    return {{"squares", squares},
            {"electoral_order", electoral},
            {"dragon_valley_order", valley},
            {"core_order", cores},
            {"story_locations", locations}};
}

// The shipped content copied to dir with the loop board on every stage that has none.
inline void WriteWindowContent(const std::filesystem::path& shipped,
                               const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(shipped)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string name = entry.path().filename().string();
        if (name.rfind("Stage", 0) != 0) {
            std::ofstream(dir / name, std::ios::binary) << text.str();
            continue;
        }
        auto stage = nlohmann::json::parse(text.str(), nullptr, true, true);
        if (!stage.contains("board")) {
            std::vector<std::string> regions;
            for (const auto& rc : stage["_region_characteristics"])
                regions.push_back(rc["_region"]);
            stage["board"] = LoopBoard(regions, static_cast<int>(stage["_stage_stories"].size()));
        }
        std::ofstream(dir / name, std::ios::binary) << stage.dump(2);
    }
}

}  // namespace vb::test

/*
 * Turns two parallel JSON lists, case names and weights, into the map of the opponent's weights.
 * Read unwraps the nested objects and gives up at a layer it cannot use; only lists of equal
 * length reach ReadPairs, which matches them by position and then looks for cases left without a
 * weight.
 */
#include "game/data/OpponentAI_TileEvaluateTableReader.h"

#include <cstddef>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/data/ContentObject.h"
#include "game/data/OpponentAI_TileEvaluateTable.h"

namespace vb {

namespace {

void ReadPairs(const ContentValue& keysValue, const std::vector<ContentValue>& keys,
               const std::vector<ContentValue>& values, OpponentAI_TileEvaluateTable& out) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        TileCase tile_case{};
        float weight = 0;
        // An unreadable key stops the test before its weight is read. The skipped pair adds
        // nothing to the table, so its case can be reported again as lacking a weight below.
        if (!keys[i].ReadEnum(tile_case, kTileCaseNames) || !values[i].Read(weight)) continue;
        if (!out.table.Add(tile_case, weight)) {
            keys[i].Error(fmt::format("case {} listed twice", keys[i].Json().get<std::string>()));
        }
    }
    // Takes the index as the enum value, so the names must stand in the enum's order, starting at
    // 0.
    for (std::size_t i = 0; i < kTileCaseNames.size(); ++i) {
        const auto tile_case = static_cast<TileCase>(i);
        if (tile_case != TileCase::ELE_OPP && !out.table.Contains(tile_case)) {
            keysValue.Error(fmt::format("no weight for {}", kTileCaseNames[i]));
        }
    }
}

}  // namespace

void OpponentAI_TileEvaluateTableReader::Read(ContentObject& gameRoot,
                                              OpponentAI_TileEvaluateTable& out) {
    auto member = gameRoot.RequiredMember(kMember);
    if (!member) return;
    ContentObject asset(*member);
    auto tableMember = asset.RequiredMember("table");
    asset.ReportUnknownMembers();
    if (!tableMember) return;
    ContentObject table(*tableMember);
    const auto keysMember = table.RequiredMember("m_keys");
    const auto valuesMember = table.RequiredMember("m_values");
    table.ReportUnknownMembers();
    if (!keysMember || !valuesMember) return;
    const auto keys = keysMember->Elements();
    const auto values = valuesMember->Elements();
    if (!keys || !values) return;
    if (keys->size() != values->size()) {
        table.ErrorAt("m_values",
                      fmt::format("has {} weights for {} keys", values->size(), keys->size()));
        return;
    }
    ReadPairs(*keysMember, *keys, *values, out);
}

}  // namespace vb

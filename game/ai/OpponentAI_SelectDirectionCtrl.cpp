/*
 * Turns the walks that PlayerMoveCtrl offers into one direction. EvaluateDestinationTiles scores
 * each walk: EvaluateTile branches by the kind of the end square, AddPassByValue adds what lies on
 * the way, and most scores are read from the content table through Weight. The scorers read PM
 * live and write no member, so a score holds only for the state at the moment of the call. The
 * best total is only a suggestion to Choose; the direction that comes back leaves through
 * SelectDirectionEvent, which presses something only after Setup_UI_Listeners has connected the
 * input layer.
 */
#include "game/ai/OpponentAI_SelectDirectionCtrl.h"

#include <algorithm>
#include <cstddef>

#include "game/ai/OpponentAI_UICtrl.h"
#include "game/board/Board.h"
#include "game/board/CoreTile.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "game/data/OpponentAI_StageSettings.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

// A rival's square it cannot take costs its popularity over this, in whole points.
constexpr int kPopularityCostDivisor = 200;

}  // namespace

// The table and the board are kept by reference and must outlive this object, while the two
// thresholds are copied, so a later change to settings does not reach it.
OpponentAI_SelectDirectionCtrl::OpponentAI_SelectDirectionCtrl(
    Scheduler& scheduler, PlayerSessionDataManager& pm, const Board& board,
    const OpponentAI_TileEvaluateTable& table, const OpponentAI_StageSettings& settings)
    : OpponentAI_SimpleOptions(scheduler, pm),
      _tileEvaluateTable(table),
      moneyThreshold(settings.moneyThreshold),
      popularityThreshold(settings.popularityThreshold),
      board_(board) {}

OpponentAI_SelectDirectionCtrl::~OpponentAI_SelectDirectionCtrl() = default;

void OpponentAI_SelectDirectionCtrl::Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) {
    if (setup) {
        KeepUIListener(
            SelectDirectionEvent.Subscribe([&UICtrl](int dir) { UICtrl.SelectDirection(dir); }));
    }
    // With setup false this call is all that happens here: dropping the direction listener kept
    // above is left to the base.
    OpponentAI_SimpleOptions::Setup_UI_Listeners(UICtrl, setup);
}

void OpponentAI_SelectDirectionCtrl::EvaluateDestinationTiles(PlayerMoveCtrl& moveCtrl) {
    highest_destination_value = 0;
    highest_destination_idx = 0;
    const auto& tiles = moveCtrl.Destination_tiles();
    const auto& directions = moveCtrl.Destination_tiles_directions();
    const auto& paths = moveCtrl.Possible_paths();
    // The three lists run in parallel, entry i of each describing the same walk. Taking the
    // shortest size keeps every index valid: sizes 3, 3 and 2 score two walks.
    const std::size_t count = std::min({tiles.size(), directions.size(), paths.size()});
    // Without a walk no event is raised, and the two members stay at 0.
    if (count == 0) return;
    for (std::size_t i = 0; i < count; ++i) {
        const Tile& tile = *tiles[i];
        const float total =
            EvaluateTile(tile) + AddPassByValue(tile, paths[i].passBy_HQ, paths[i].passBy_cores);
        Log::Infof("{0} : {1}", tile.name(), total);
        // The running best starts at 0, and an equal total takes the later walk.
        if (total >= highest_destination_value) {
            // Totals of 2, 5 and 5 end with index 2. If all totals are negative none gets here,
            // and index 0 stays chosen with a value of 0.
            highest_destination_value = total;
            highest_destination_idx = static_cast<int>(i);
        }
    }
    const auto best = static_cast<std::size_t>(highest_destination_idx);
    Log::Infof("choose {0} : {1} : dir {2}", tiles[best]->name(), highest_destination_value,
               directions[best]);
    // The ways to choose from are the first steps, each once, in the order they come.
    std::vector<int> ways;
    for (std::size_t i = 0; i < count; ++i)
        if (std::find(ways.begin(), ways.end(), directions[i]) == ways.end())
            ways.push_back(directions[i]);
    // Directions 2, 0, 2 give the ways 2, 0, so a best walk at index 2 has the normal way 0. The
    // search always succeeds, since the loop above took in the direction of every scored walk.
    const auto normal = std::find(ways.begin(), ways.end(), directions[best]) - ways.begin();
    // Choose works with positions in ways, not with directions. The answer indexes ways unchecked,
    // so whatever is set as choices must return 0 to ways.size() - 1.
    const int way = Choose(OpponentChoices::Decision::Direction, static_cast<int>(ways.size()),
                           static_cast<int>(normal));
    SelectDirection(ways[static_cast<std::size_t>(way)]);
}

float OpponentAI_SelectDirectionCtrl::AddPassByValue(const Tile& t, bool passBy_HQ,
                                                     const std::vector<Region>& passBy_cores) {
    float value = 0;
    // A walk that ends on the headquarters already has this value from EvaluateTile; adding it
    // again would count it twice.
    if (t.GetTileType() != TileType::HEADQUARTER && passBy_HQ) value += EvaluateHQ();
    for (Region r : passBy_cores) {
        // The end core is recognised by its region. A walk that ends on the GUILD core and lists
        // GUILD and CHAMBER_OF_COMMERCE adds only the second.
        if (t.GetTileType() == TileType::CORE && t.GetRegion() == r) continue;
        value += EvaluateCoreTile(r);
    }
    return value;
}

float OpponentAI_SelectDirectionCtrl::EvaluateTile(const Tile& t) {
    switch (t.GetTileType()) {
        // The cast is unchecked, so a tile that reports this type must really be an ElectoralTile;
        // the same goes for DRAGONVALLEY and DragonValleyTile.
        case TileType::GENERAL_ELECTORAL:
            return EvaluateElectoralTile(static_cast<const ElectoralTile&>(t));
        case TileType::CORE:
            return EvaluateCoreTile(t.GetRegion());
        case TileType::HEADQUARTER:
            return EvaluateHQ();
        case TileType::DESTINY:
            return Weight(TileCase::DESTINY);
        case TileType::SUPERVISOR:
            return Weight(TileCase::SUPERVISOR);
        case TileType::DRAGONVALLEY:
            return EvaluateDV(static_cast<const DragonValleyTile&>(t));
    }
    return kUnknownTileScore;
}

float OpponentAI_SelectDirectionCtrl::EvaluateElectoralTile(const ElectoralTile& t) {
    const int owner = t.GetOwner();
    // An owner of -1 means that nobody holds the square; an index that is neither this nor PM's
    // own counts as a rival.
    if (owner == -1) return EvaluateVacantElectoral(t);
    // Own is the side whose state this scores: the opponent, or the user for the autopilot.
    if (owner == PM.Player_idx()) return EvaluateOwnTile(t);
    return EvaluateOppTile(t);
}

float OpponentAI_SelectDirectionCtrl::EvaluateVacantElectoral(const ElectoralTile& t) {
    // The order of the tests is the priority: a broker square that would complete its district
    // scores as a stronghold, but not if the money falls short. Money equal to the cost is enough.
    if (PM.Money() < t.GetCostMoney()) return Weight(TileCase::ELE_VACANT_POOR);
    if (LastForStronghold(t)) return Weight(TileCase::ELE_VACANT_STRONGHOLD);
    if (t.Data().Is_Broker()) return Weight(TileCase::ELE_VACANT_BROKER);
    return Weight(TileCase::ELE_VACANT_GENERAL);
}

// True when t is the one square of its district that PM's side still lacks: with A and B owned and
// C as t it holds, with B vacant it does not. t is recognised by address, so it must be the
// board's own object and not a copy.
bool OpponentAI_SelectDirectionCtrl::LastForStronghold(const ElectoralTile& t) const {
    const CoreTile* core = board_.GetCoreTile(t.GetRegion());
    if (core == nullptr) return false;
    return std::all_of(core->GetRegionElectoralTiles().begin(),
                       core->GetRegionElectoralTiles().end(), [&](const ElectoralTile* other) {
                           return other == &t || other->GetOwner() == PM.Player_idx();
                       });
}

float OpponentAI_SelectDirectionCtrl::EvaluateOwnTile(const ElectoralTile& t) {
    const int level = t.GetLevel();
    if (level == 4) return Weight(TileCase::ELE_OWN_LVL4);
    if (level < 2) return Weight(TileCase::ELE_OWN_LVL0_1);
    return Weight(TileCase::ELE_OWN_LVL2_3);
}

float OpponentAI_SelectDirectionCtrl::EvaluateOppTile(const ElectoralTile& t) {
    // With a shield the rival's square is scored as if vacant, by its cost money instead of its
    // grab money.
    if (PM.HasShield()) return EvaluateVacantElectoral(t);
    // The money left must exceed the threshold: 5000 less a grab of 4000 fails a threshold of
    // 1000. The formula below then applies, where a popularity cost of 500 scores -2 and one of
    // 199 scores 0.
    if (!t.Data().Is_stronghold() && PM.Money() - t.GetGrabMoney() > moneyThreshold) {
        return Weight(TileCase::ELE_VACANT_GENERAL);
    }
    // Whole points only: integer division truncates toward zero.
    return static_cast<float>(-t.GetCostPopularity() / kPopularityCostDivisor);
}

float OpponentAI_SelectDirectionCtrl::EvaluateCoreTile(Region r) {
    // The crystal and monster cases outrank the route record, which decides for these two cores
    // only when there is no crystal or no monster record.
    if (r == Region::CHAMBER_OF_COMMERCE && PM.CrystalNum() > 0) return EvaluateCore_Commerce();
    if (r == Region::GUILD && PM.GetMonsterRecord() != PlayerSessionData::MonsterRecord::NONE) {
        return EvaluateCore_Guild();
    }
    return Weight(PM.GetRouteRecord(r) ? TileCase::CORE_ROUTE_RECORDED
                                       : TileCase::CORE_ROUTE_NOT_RECORDED);
}

float OpponentAI_SelectDirectionCtrl::EvaluateCore_Commerce() {
    // Money equal to the threshold takes the OVER weight; the popularity comparisons in this class
    // treat equality the same way.
    return Weight(PM.Money() < moneyThreshold ? TileCase::CORE_COMMERCE_HAS_CRYSTAL_UNDER_MT
                                              : TileCase::CORE_COMMERCE_HAS_CRYSTAL_OVER_MT);
}

float OpponentAI_SelectDirectionCtrl::EvaluateCore_Guild() {
    if (PM.GetMonsterRecord() == PlayerSessionData::MonsterRecord::FAILED) {
        return Weight(PM.GetRouteRecord(Region::GUILD)
                          ? TileCase::CORE_GUILD_FAILED_ROUTE_RECORDED
                          : TileCase::CORE_GUILD_FAILED_ROUTE_NOT_RECORDED);
    }
    // Any record but FAILED counts as a success here, which relies on EvaluateCoreTile having
    // ruled out NONE before the call.
    return Weight(PM.Total_Popularity() < popularityThreshold
                      ? TileCase::CORE_GUILD_SUCCESS_UNDER_PT
                      : TileCase::CORE_GUILD_SUCCESS_OVER_PT);
}

float OpponentAI_SelectDirectionCtrl::EvaluateHQ() {
    return Weight(PM.GetRouteComplete() ? TileCase::HQ_ROUTE_COMPLETED
                                        : TileCase::HQ_ROUTE_NOT_COMPLETED);
}

float OpponentAI_SelectDirectionCtrl::EvaluateDV(const DragonValleyTile& t) {
    switch (t.GetThisStatus()) {
        case DVStatus::CRYSTAL:
            return Weight(PM.Money() < moneyThreshold ? TileCase::DV_CRYSTAL_UNDER_MT
                                                      : TileCase::DV_CRYSTAL_OVER_MT);
        case DVStatus::MONSTER:
            // Without this ally the popularity is not looked at.
            if (!PM.FindAlly(kShaunName)) return Weight(TileCase::DV_MONSTER_NO_SHAUN_ALLY);
            return Weight(PM.Total_Popularity() < popularityThreshold
                              ? TileCase::DV_MONSTER_UNDER_PT
                              : TileCase::DV_MONSTER_OVER_PT);
        default:
            return Weight(TileCase::DV_NOTHING);
    }
}

float OpponentAI_SelectDirectionCtrl::Weight(TileCase tile_case) const {
    if (const float* weight = _tileEvaluateTable.table.Find(tile_case)) return *weight;
    // The case's number is the index of its name, so kTileCaseNames must follow the order of the
    // enum.
    Log::Errorf("The opponent's table has no weight for {}",
                kTileCaseNames[static_cast<std::size_t>(tile_case)]);
    return 0;
}

}  // namespace vb

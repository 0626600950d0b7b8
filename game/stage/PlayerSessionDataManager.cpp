/*
 * Keeps one candidate's record during a stage, telling listeners about changes and turning the
 * record into JSON and back. Most values live in _data, while the squares and allies are live
 * pointers beside it, written into _data by EncodeData and looked up again by name in ApplyData.
 * SetAbilities has to run before NewData or ReadData, because the per-ability lists are built
 * from, or checked against, the abilities present. Loading decodes and checks a separate record
 * first and replaces the current one only when it fits this stage. Region parameters are
 * multiplied inside the record, so they are saved with it.
 */
#include "game/stage/PlayerSessionDataManager.h"

#include <algorithm>
#include <set>

#include "game/board/Board.h"
#include "game/board/HQTile.h"
#include "game/board/Tile.h"
#include "game/data/AllyBaseData.h"
#include "game/data/StageData.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr std::string_view kOutOfRange = "Ability index out of range";
constexpr std::string_view kNullRegion = "Failed to access null region.";

// Takes 64 bits so that a sum of two ints arrives whole; the result lies between -bound and bound
// and so fits an int again.
int Clamp(long long value, int bound) {
    return static_cast<int>(std::clamp<long long>(value, -bound, bound));
}

}  // namespace

// Only stores what it is given; NewData or ReadData fills the record. player_idx picks this
// candidate's entry in the stage's lists of starting money, starting popularity and definitions,
// so it must be a valid index in all three. The name labels log lines and goes to JsonEncode with
// the record.
PlayerSessionDataManager::PlayerSessionDataManager(std::string name, int player_idx,
                                                   const StageData& stage, const Board& board,
                                                   int max_allies, FileSystem& files)
    : name_(std::move(name)),
      _player_idx(player_idx),
      stage_(stage),
      board_(board),
      max_allies_(max_allies),
      files_(files) {}

// Defaulted here, where BaseAbility is a complete type, as destroying the owned abilities
// requires.
PlayerSessionDataManager::~PlayerSessionDataManager() = default;

// Takes ownership and frees the abilities held before. The level and cooldown lists in _data are
// not resized, so a NewData or ReadData has to follow when the number of abilities changes.
void PlayerSessionDataManager::SetAbilities(std::vector<std::unique_ptr<BaseAbility>> abilities) {
    _abilities = std::move(abilities);
}

// Like the three getters below, gives an empty string while playerDefinition is null; NewData and
// ReadData set it.
std::string PlayerSessionDataManager::Player_Name() const {
    return playerDefinition ? playerDefinition->Character_name() : std::string();
}

std::string PlayerSessionDataManager::MainPortraitSpriteFilename() const {
    return playerDefinition ? playerDefinition->Main_portrait_sprite_filename() : std::string();
}

std::string PlayerSessionDataManager::Player_Description_0() const {
    return playerDefinition ? playerDefinition->Description()[0] : std::string();
}

// The definition must have at least two description entries, since neither getter checks the
// length.
std::string PlayerSessionDataManager::Player_Description_1() const {
    return playerDefinition ? playerDefinition->Description()[1] : std::string();
}

// --- money, popularity, points, crystals -------------------------------------------------

void PlayerSessionDataManager::Money(int money) {
    // Stores 1200000 as 999999. The event is raised even when the stored value stays the same.
    _data._money = Clamp(money, PlayerSessionData::kMaxMoney);
    OnMoneyChangedEvent.Invoke();
}

void PlayerSessionDataManager::Total_Popularity(int popularity) {
    _data._total_popularity = Clamp(popularity, PlayerSessionData::kMaxPopularity);
    OnPopularityChangedEvent.Invoke();
}

// Both amounts are signed and added, so a cost comes in as a negative number. With 999000 in hand,
// earning 5000 gives 1004000, which is stored as 999999. Money is set and announced first: a
// listener to the money event still reads the old popularity.
void PlayerSessionDataManager::Cost_or_Earn(int cost, int popularity) {
    Log::Infof("{0} 獲得資金 {1}、支持度 {2}", name_, cost, popularity);
    // Summed in 64 bits: an amount near the int limits must clamp, not wrap.
    Money(Clamp(static_cast<long long>(Money()) + cost, PlayerSessionData::kMaxMoney));
    Total_Popularity(Clamp(static_cast<long long>(Total_Popularity()) + popularity,
                           PlayerSessionData::kMaxPopularity));
}

void PlayerSessionDataManager::BlackMarketPoint(int points) {
    _data._blackMarketPoints = points;
    OnBlackMarketPointChangedEvent.Invoke();
}

void PlayerSessionDataManager::AddBlackMarketPoint(bool finishedAd) {
    // An ad broken off earns nothing and raises no event.
    if (finishedAd) BlackMarketPoint(BlackMarketPoint() + 1);
}

void PlayerSessionDataManager::CrystalNum(int crystals) {
    // Crystals above the cap are lost: 12 is stored as 9.
    _data._crystals = std::min(crystals, PlayerSessionData::kMaxCrystals);
    OnSetCrystalNum.Invoke();
}

// --- monster, shield, position -----------------------------------------------------------

void PlayerSessionDataManager::SetMonsterRecord(MonsterRecord rec) {
    _data._monster_record = rec;
    OnSetMonsterRecord.Invoke();
}

// Losing the shield also ends the ability that gave it, so that its remaining turns do not outlast
// the shield. Gaining one leaves the turns alone; whoever grants it sets them. The ability's event
// comes before OnHasShieldEvent, and _has_shield is already false by then.
void PlayerSessionDataManager::HasShield(bool shield) {
    _data._has_shield = shield;
    if (!shield) {
        for (int i = 0; i < GetAbilityCount(); ++i)
            if (_abilities[i]->Definition().Ability_name() == kShieldAbilityName)
                SetAbilityRemainingEffectiveTurn(i, 0);
    }
    OnHasShieldEvent.Invoke(_data._has_shield);
}

// Moves only the live link: prev_tile_ is left as it was, and the name in _data catches up at the
// next EncodeData.
void PlayerSessionDataManager::SetCurrentTile(Tile* tile) {
    current_tile_ = tile;
    OnSetCurrentTileEvent.Invoke(tile);
}

// Listeners also hear the -1 that NewData stores, so they must not use the value as an index
// unchecked.
void PlayerSessionDataManager::Direction(int direction) {
    _data._direction = direction;
    OnDirectionSelectedEvent.Invoke(direction);
}

// --- route record ------------------------------------------------------------------------

bool PlayerSessionDataManager::GetRouteRecord(Region r) const {
    // Find gives null for a region without an entry, which is logged and counts as not done.
    if (const bool* done = _data._route_record.Find(r)) return *done;
    Log::Error(kNullRegion);
    return false;
}

void PlayerSessionDataManager::SetRouteRecord(Region r, bool done) {
    _data._route_record.Set(r, done);
    OnSetRouteRecordEvent.Invoke(r, done);
}

bool PlayerSessionDataManager::GetRouteComplete() const {
    // A record with no entries counts as complete, because all_of is true for an empty range; fill
    // it with DefaultRouteRecord or a load before asking.
    return std::all_of(_data._route_record.begin(), _data._route_record.end(),
                       [](const auto& entry) { return entry.second; });
}

void PlayerSessionDataManager::DefaultRouteRecord() {
    // Goes through SetRouteRecord, so listeners get one event for each region being reset.
    for (const auto& region : stage_.GetAllRegionCharacteristics())
        SetRouteRecord(region.Region(), false);
}

// --- region parameters -------------------------------------------------------------------

void PlayerSessionDataManager::DefaultRegionParams() {
    // Overwrites whatever the ModifyRegion calls have made of the parameters with the stage's own
    // values. No event is raised.
    for (const auto& region : stage_.GetAllRegionCharacteristics())
        _data._region_params.Set(region.Region(), region.Default_params());
}

// Resets one region only; a region the stage does not have leaves the record unchanged.
void PlayerSessionDataManager::DefaultRegionParams(Region target) {
    for (const auto& region : stage_.GetAllRegionCharacteristics()) {
        if (region.Region() != target) continue;
        _data._region_params.Set(target, region.Default_params());
        return;
    }
}

// The pointer leads into _data, so use it at once: NewData and ApplyData replace what it points
// to. Null, after a log line, means the region has no entry.
Parameters* PlayerSessionDataManager::ParamsOf(Region r) {
    Parameters* params = _data._region_params.Find(r);
    if (!params) Log::Error(kNullRegion);
    return params;
}

const Parameters* PlayerSessionDataManager::ParamsOf(Region r) const {
    // Dropping const is sound because the other overload only looks up and logs; the result is
    // const again for the caller.
    return const_cast<PlayerSessionDataManager*>(this)->ParamsOf(r);
}

// This and the other single-region calls change the entry in the record, so the effect is saved
// and lasts until DefaultRegionParams. A region without an entry is logged and skipped.
void PlayerSessionDataManager::ModifyRegion_OwnerParams(Region r, float money_mul, float pop_mul) {
    if (Parameters* p = ParamsOf(r)) p->MultiplyOwnerParams(money_mul, pop_mul);
}

void PlayerSessionDataManager::ModifyRegion_TrespassParams(Region r, float money_mul,
                                                           float pop_mul) {
    if (Parameters* p = ParamsOf(r)) p->MultiplyTrespassParams(money_mul, pop_mul);
}

void PlayerSessionDataManager::ModifyRegion_GrabParams(Region r, float money_mul, float pop_mul) {
    if (Parameters* p = ParamsOf(r)) p->MultiplyGrabParams(money_mul, pop_mul);
}

void PlayerSessionDataManager::ModifyRegion_OccupyDiscount(Region r, float money_mul) {
    if (Parameters* p = ParamsOf(r)) p->MultiplyOccupyDiscount(money_mul);
}

void PlayerSessionDataManager::ModifyRegion_LoyaltyParams(Region r, float money_mul,
                                                          float pop_mul) {
    if (Parameters* p = ParamsOf(r)) p->MultiplyLoyaltyParams(money_mul, pop_mul);
}

void PlayerSessionDataManager::ModifyRegion_UpgradeDiscount(Region r, float dis) {
    if (Parameters* p = ParamsOf(r)) p->MultiplyUpgradeDiscount(dis);
}

// Visits the regions in the record, not the stage's list, so no lookup can fail. The entries are
// taken by reference; a copy would lose the change. As a template defined in this file, it can be
// used only here.
template <class Modify>
void PlayerSessionDataManager::ModifyAll(Modify modify) {
    for (auto& entry : _data._region_params)
        modify(entry.second);
}

void PlayerSessionDataManager::ModifyRegion_OwnerParams(float money_mul, float pop_mul) {
    ModifyAll([&](Parameters& p) { p.MultiplyOwnerParams(money_mul, pop_mul); });
}

void PlayerSessionDataManager::ModifyRegion_TrespassParams(float money_mul, float pop_mul) {
    ModifyAll([&](Parameters& p) { p.MultiplyTrespassParams(money_mul, pop_mul); });
}

void PlayerSessionDataManager::ModifyRegion_GrabParams(float money_mul, float pop_mul) {
    ModifyAll([&](Parameters& p) { p.MultiplyGrabParams(money_mul, pop_mul); });
}

void PlayerSessionDataManager::ModifyRegion_LoyaltyParams(float money_mul, float pop_mul) {
    ModifyAll([&](Parameters& p) { p.MultiplyLoyaltyParams(money_mul, pop_mul); });
}

void PlayerSessionDataManager::ModifyRegion_UpgradeDiscount(float dis) {
    ModifyAll([&](Parameters& p) { p.MultiplyUpgradeDiscount(dis); });
}

// A region without parameters is a content error; the neutral factor keeps prices as they are.
float PlayerSessionDataManager::RegionField(Region r, float Parameters::*field) const {
    // field is a pointer to member: each getter below names the one float it wants and shares this
    // lookup and fallback.
    const Parameters* p = ParamsOf(r);
    return p ? p->*field : 1.0f;
}

float PlayerSessionDataManager::Region_OwnerMoney(Region r) const {
    return RegionField(r, &Parameters::owner_cost_money_mul);
}

float PlayerSessionDataManager::Region_OwnerPop(Region r) const {
    return RegionField(r, &Parameters::owner_cost_pop_mul);
}

float PlayerSessionDataManager::Region_TrespassMoney(Region r) const {
    return RegionField(r, &Parameters::trespass_money_discount);
}

float PlayerSessionDataManager::Region_TrespassPop(Region r) const {
    return RegionField(r, &Parameters::trespass_pop_discount);
}

float PlayerSessionDataManager::Region_GrabMoneyDiscount(Region r) const {
    return RegionField(r, &Parameters::grab_money_discount);
}

float PlayerSessionDataManager::Region_GrabPopMultiplier(Region r) const {
    return RegionField(r, &Parameters::grab_pop_multiplier);
}

float PlayerSessionDataManager::Region_OccupyDiscount(Region r) const {
    return RegionField(r, &Parameters::occupy_money_discount);
}

float PlayerSessionDataManager::Region_LoyaltyMoney(Region r) const {
    return RegionField(r, &Parameters::loyalty_money_mul);
}

float PlayerSessionDataManager::Region_LoyaltyPop(Region r) const {
    return RegionField(r, &Parameters::loyalty_pop_mul);
}

float PlayerSessionDataManager::Region_UpgradeDiscount(Region r) const {
    return RegionField(r, &Parameters::upgrade_discount);
}

// --- allies ------------------------------------------------------------------------------

void PlayerSessionDataManager::AddAlly(const AllyBaseData* ally) {
    // Null, an ally already held and one beyond max_allies_ are ignored without a word. ApplyData
    // relies on this when it adds allies by saved name.
    if (!ally || FindAlly(ally) || GetAlliesCount() >= max_allies_) return;
    allies_.push_back(ally);
}

void PlayerSessionDataManager::RemoveAlly(const AllyBaseData* ally) {
    // Matches by address, and does nothing if the ally is not held.
    std::erase(allies_, ally);
}

bool PlayerSessionDataManager::FindAlly(const AllyBaseData* ally) const {
    // Compares addresses, so a copy of an ally's data does not count as the same ally; the
    // overload below goes by name.
    return std::find(allies_.begin(), allies_.end(), ally) != allies_.end();
}

// The allies held now, not the name list of the last save: an alliance formed this turn
// counts at once.
bool PlayerSessionDataManager::FindAlly(std::string_view allyName) const {
    return std::any_of(allies_.begin(), allies_.end(), [allyName](const AllyBaseData* ally) {
        return ally->character_name() == allyName;
    });
}

const AllyBaseData* PlayerSessionDataManager::GetAlly(int idx) const {
    if (idx < 0 || idx >= GetAlliesCount()) {
        Log::Error("Index out of bound!");
        return nullptr;
    }
    return allies_[idx];
}

// --- abilities ---------------------------------------------------------------------------

bool PlayerSessionDataManager::AbilityInRange(int idx, std::string_view error) const {
    // The one guard before the ability lists are indexed. It tests against _abilities alone, so
    // the four lists in _data must be just as long; NewData builds them so and CheckFits refuses a
    // file where they are not.
    if (idx >= 0 && idx < GetAbilityCount()) return true;
    Log::Error(error);
    return false;
}

BaseAbility* PlayerSessionDataManager::GetAbility(int idx) const {
    return AbilityInRange(idx, kOutOfRange) ? _abilities[idx].get() : nullptr;
}

const AbilityDefinition* PlayerSessionDataManager::GetAbilityDef(int idx) const {
    if (!AbilityInRange(idx, fmt::format("Ability index {0} out of range", idx))) return nullptr;
    return &_abilities[idx]->Definition();
}

int PlayerSessionDataManager::GetAbilityLevel(int idx) const {
    // -1 can mark a bad index because levels start at 0 and go up.
    return AbilityInRange(idx, kOutOfRange) ? _data._ability_level[idx] : -1;
}

void PlayerSessionDataManager::AddAbilityLevel(int idx) {
    if (!AbilityInRange(idx, kOutOfRange)) return;
    Log::Infof("{0} level up", idx);
    // Incremented before the call, so listeners get the new level: the first level-up reports 1.
    OnAbilityLevelChangedEvent.Invoke(idx, ++_data._ability_level[idx]);
}

int PlayerSessionDataManager::GetAbilityRemainingCD(int idx) const {
    return AbilityInRange(idx, kOutOfRange) ? _data._ability_remaining_CD[idx] : -1;
}

void PlayerSessionDataManager::ReduceAbilityRemainingCD(int idx, int reduce_cd) {
    if (!AbilityInRange(idx, kOutOfRange)) return;
    int& cd = _data._ability_remaining_CD[idx];
    // -1 stands for clearing the whole cooldown and has to be tested first, as subtracting it
    // would lengthen the wait. Otherwise it stops at 0: 3 less 5 gives 0.
    cd = reduce_cd == -1 ? 0 : std::max(0, cd - reduce_cd);
    OnAbilityRemainingCDChangedEvent.Invoke(idx, cd);
}

void PlayerSessionDataManager::ReduceAbilityRemainingCD(int reduce_cd) {
    // The -1 is passed on too, clearing every ability's cooldown. Each ability raises its own
    // event.
    for (int i = 0; i < GetAbilityCount(); ++i)
        ReduceAbilityRemainingCD(i, reduce_cd);
}

void PlayerSessionDataManager::FullAbilityRemainingCD(int idx) {
    if (!AbilityInRange(idx, kOutOfRange)) return;
    // Restarts from the maximum as reduced in this stage, not from the one in the ability's
    // definition.
    _data._ability_remaining_CD[idx] = _data._ability_max_CD_modified[idx];
    OnAbilityRemainingCDChangedEvent.Invoke(idx, _data._ability_remaining_CD[idx]);
}

int PlayerSessionDataManager::GetAbilityMaxCD(int idx) const {
    return AbilityInRange(idx, kOutOfRange) ? _data._ability_max_CD_modified[idx] : -1;
}

void PlayerSessionDataManager::ReduceAbilityMaxCD(int idx, int reduce_cd) {
    if (!AbilityInRange(idx, kOutOfRange)) return;
    int& max_cd = _data._ability_max_CD_modified[idx];
    // A cut that goes too far is refused whole, not trimmed: from a maximum of 3, a cut of 2
    // leaves 1, but a cut of 3 changes nothing.
    if (max_cd - reduce_cd < 1) {
        Log::Error("MaxCD must be larger than 0");
        return;
    }
    max_cd -= reduce_cd;
    OnAbilityMaxCDChangedEvent.Invoke(idx, max_cd);
    int& cd = _data._ability_remaining_CD[idx];
    // Keeps the remaining cooldown within the new maximum. With 5 of 5 left, a cut of 2 makes both
    // 3 and raises both events; with 2 of 5 left, the 2 stays and only the maximum is announced.
    if (cd > max_cd) {
        cd = max_cd;
        OnAbilityRemainingCDChangedEvent.Invoke(idx, cd);
    }
}

int PlayerSessionDataManager::GetAbilityRemainingEffectiveTurn(int idx) const {
    if (!AbilityInRange(idx, fmt::format("Ability index{0} out of range", idx))) return -1;
    return _data._ability_remaining_effective_turn[idx];
}

void PlayerSessionDataManager::SetAbilityRemainingEffectiveTurn(int idx, int turn) {
    if (!AbilityInRange(idx, kOutOfRange)) return;
    _data._ability_remaining_effective_turn[idx] = turn;
    // Listeners learn whether the effect is running, not how many turns are left.
    OnAbilityRemainingEffectiveTurnChangedEvent.Invoke(idx, turn != 0);
}

// Counts one turn off a running effect and returns true only on the turn it ends: 2 becomes 1 and
// gives false, 1 becomes 0, raises the event and gives true.
bool PlayerSessionDataManager::ReduceAbilityRemainingEffectiveTurn(int idx) {
    if (!AbilityInRange(idx, kOutOfRange)) return false;
    if (--_data._ability_remaining_effective_turn[idx] != 0) return false;
    OnAbilityRemainingEffectiveTurnChangedEvent.Invoke(idx, false);
    return true;
}

// --- record lifecycle --------------------------------------------------------------------

void PlayerSessionDataManager::NewData() {
    // Comes first: the loop below appends, so the ability lists must start out empty.
    _data = PlayerSessionData();
    allies_.clear();
    DefaultRouteRecord();
    DefaultRegionParams();
    // Set directly, so no OnSetCurrentTileEvent is raised here, unlike on a load. Money and
    // popularity below are also stored without their events; anything showing them has to read
    // them after this call.
    current_tile_ = board_.GetHQTile();
    prev_tile_ = nullptr;
    for (const auto& ability : _abilities) {
        const int max_cd = ability->Definition().Max_CD();
        _data._ability_level.push_back(0);
        // Abilities start with their full cooldown still to run.
        _data._ability_remaining_CD.push_back(max_cd);
        _data._ability_max_CD_modified.push_back(max_cd);
        _data._ability_remaining_effective_turn.push_back(0);
    }
    _data._money = stage_.Player_init_money()[_player_idx];
    _data._total_popularity = stage_.Player_init_pop()[_player_idx];
    // Raises OnDirectionSelectedEvent before playerDefinition is set below, when the rest of the
    // new record is in place.
    Direction(-1);
    playerDefinition = &stage_.PlayerDefinitions()[_player_idx];
}

// Ids are the position in the stage's list plus one, so the third ally gets 3 and 0 is left to
// mean not found. The search goes by address, so ally has to point into that list.
int PlayerSessionDataManager::InstanceIdOf(const AllyBaseData* ally) const {
    const auto& all = stage_._allies_data;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (&all[i] == ally) return static_cast<int>(i) + 1;
    return 0;
}

// Not const, because it first copies the live links into _data. A missing square is written as an
// empty name and id 0.
std::string PlayerSessionDataManager::EncodeData() {
    _data._current_tile_name = current_tile_ ? current_tile_->name() : std::string();
    _data._prev_tile_name = prev_tile_ ? prev_tile_->name() : std::string();
    _data._current_tile = {current_tile_ ? current_tile_->InstanceID() : 0};
    _data._prev_tile = {prev_tile_ ? prev_tile_->InstanceID() : 0};
    // Emptied before refilling, or each save would add the allies once more. Names and ids are
    // then pushed in pairs, in the order the allies joined.
    _data._ally_names.clear();
    _data._allies.clear();
    for (const AllyBaseData* ally : allies_) {
        _data._ally_names.push_back(ally->character_name());
        _data._allies.push_back({InstanceIdOf(ally)});
    }
    return JsonEncode(_data, name_, region_texts_);
}

bool PlayerSessionDataManager::SaveData(const std::string& filename) {
    return WriteFileAtomic(files_, filename, EncodeData());
}

// Returns true only if a record was loaded. A file that cannot be read gives false without a log
// line, one that cannot be used gives false with its error, and in both cases the current record
// stays as it was.
bool PlayerSessionDataManager::ReadData(const std::string& filename) {
    std::optional<std::string> text = files_.ReadFile(filename);
    std::optional<PlayerSessionData> data;
    std::string error;
    if (text) data = DecodeData(*text, filename, error);
    if (text && !data) Log::Error(error);
    if (data) ApplyData(std::move(*data));
    // Set even when nothing was loaded, so the candidate's name and portrait are available either
    // way.
    playerDefinition = &stage_.PlayerDefinitions()[_player_idx];
    // Still true after the move above: moving out the contents does not empty the optional.
    return data.has_value();
}

// Works on a local record and changes nothing in the manager, so a bad file cannot leave it half
// loaded. On failure, error holds the reason.
std::optional<PlayerSessionData> PlayerSessionDataManager::DecodeData(std::string_view text,
                                                                      std::string_view source,
                                                                      std::string& error) const {
    PlayerSessionData data;
    if (JsonResult result = JsonDecode(text, data, source); !result) {
        error = result.error;
        return std::nullopt;
    }
    // An empty text means the record fits, so a successful decode also clears what error held
    // before.
    error = CheckFits(data);
    if (!error.empty()) {
        error = fmt::format("{}: {}", source, error);
        return std::nullopt;
    }
    return data;
}

// A record from another board or another set of abilities cannot be played on.
std::string PlayerSessionDataManager::CheckFits(const PlayerSessionData& data) const {
    // The current square is required, while the previous one may be empty, as it is before the
    // first move. ApplyData looks both up again without checking, relying on this.
    if (!board_.FindTile(data._current_tile_name))
        return fmt::format("square \"{}\" is not on this board", data._current_tile_name);
    if (!data._prev_tile_name.empty() && !board_.FindTile(data._prev_tile_name))
        return fmt::format("square \"{}\" is not on this board", data._prev_tile_name);
    // The count must match exactly: with two abilities, lists of three are refused as well as
    // lists of one.
    const std::size_t n = _abilities.size();
    if (data._ability_level.size() != n || data._ability_remaining_CD.size() != n ||
        data._ability_max_CD_modified.size() != n ||
        data._ability_remaining_effective_turn.size() != n)
        return fmt::format("the ability lists do not have {} entries, one per ability", n);
    // Each region of the stage needs both entries, or later lookups would log errors and fall back
    // to neutral values. Ally names are not checked here.
    for (const auto& region : stage_.GetAllRegionCharacteristics()) {
        if (!data._route_record.Contains(region.Region()) ||
            !data._region_params.Contains(region.Region()))
            return fmt::format("region {} of this stage has no route entry or parameters",
                               kRegionNames[static_cast<int>(region.Region())]);
    }
    return {};
}

// Expects a record that has passed CheckFits.
void PlayerSessionDataManager::ApplyData(PlayerSessionData data) {
    _data = std::move(data);
    // Needs _data in place, since the name is read from it. The event goes out while prev_tile_
    // and the allies are still those from before the load.
    SetCurrentTile(board_.FindTile(_data._current_tile_name));
    prev_tile_ = _data._prev_tile_name.empty() ? nullptr : board_.FindTile(_data._prev_tile_name);
    // Cleared first, so that allies from before the load neither remain nor use up places under
    // max_allies_. The saved order is kept, and names beyond the limit are dropped by AddAlly.
    allies_.clear();
    for (const std::string& name : _data._ally_names)
        AddAlly(stage_.GetAllyData(name));
    playerDefinition = &stage_.PlayerDefinitions()[_player_idx];
}

}  // namespace vb

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/abilities/BaseAbility.h"
#include "game/stage/PlayerSessionData.h"
#include "platform/events/Event.h"
#include "platform/json/JsonListMemo.h"

namespace vb {

struct AbilityDefinition;
struct AllyBaseData;
struct CharacterDefinition;
class Board;
class FileSystem;
class StageData;
class Tile;

// Owns one candidate's session record. Every change of money, popularity, points, crystals,
// route, region multipliers, abilities, allies, detention, shield and position goes through
// here, which keeps the limits and raises the change events.
class PlayerSessionDataManager {
  public:
    using MonsterRecord = PlayerSessionData::MonsterRecord;
    static constexpr std::string_view kShieldAbilityName = "鋼鐵X粉";

    // name is the piece's object name (log lines); max_allies is GameData's Max_allies.
    PlayerSessionDataManager(std::string name, int player_idx, const StageData& stage,
                             const Board& board, int max_allies, FileSystem& files);
    ~PlayerSessionDataManager();
    PlayerSessionDataManager(const PlayerSessionDataManager&) = delete;
    PlayerSessionDataManager& operator=(const PlayerSessionDataManager&) = delete;

    // The candidate's abilities; their order is the ability index.
    void SetAbilities(std::vector<std::unique_ptr<BaseAbility>> abilities);

    const std::string& name() const { return name_; }
    int Player_idx() const { return _player_idx; }
    void Player_idx(int idx) { _player_idx = idx; }
    const CharacterDefinition* PlayerDefinition() const { return playerDefinition; }
    std::string Player_Name() const;
    std::string MainPortraitSpriteFilename() const;
    std::string Player_Description_0() const;
    std::string Player_Description_1() const;
    const PlayerSessionData& Data() const { return _data; }

    // Money and popularity, clamped to their limits on every write.
    int Money() const { return _data._money; }
    void Money(int money);
    int Total_Popularity() const { return _data._total_popularity; }
    void Total_Popularity(int popularity);
    void Cost_or_Earn(int cost, int popularity);

    int BlackMarketPoint() const { return _data._blackMarketPoints; }
    void BlackMarketPoint(int points);
    void AddBlackMarketPoint(bool finishedAd);
    int CrystalNum() const { return _data._crystals; }
    void CrystalNum(int crystals);
    void SetCrystalNum(int c) { CrystalNum(c); }
    void AddCrystal(int c) { CrystalNum(CrystalNum() + c); }

    MonsterRecord GetMonsterRecord() const { return _data._monster_record; }
    void SetMonsterRecord(MonsterRecord rec);
    int Get_DetentionTurn() const { return _data._detention_turn; }
    void SetDetentionTurn(int turn) { _data._detention_turn = turn; }
    void AddDetentionTurn(int turn) { _data._detention_turn += turn; }

    bool HasShield() const { return _data._has_shield; }
    void HasShield(bool shield);

    Tile* GetCurrentTile() const { return current_tile_; }
    void SetCurrentTile(Tile* tile);
    Tile* GetPrevTile() const { return prev_tile_; }
    void SetPrevTile(Tile* g) { prev_tile_ = g; }
    int Steps_to_go() const { return _data._steps_to_go; }
    void Steps_to_go(int steps) {
        _data._steps_to_go = steps;
        OnStepsToGoChangedEvent.Invoke(steps);
    }
    int Direction() const { return _data._direction; }
    void Direction(int direction);

    const RouteDictionary& Route_record() const { return _data._route_record; }
    void Route_record(RouteDictionary record) { _data._route_record = std::move(record); }
    bool GetRouteRecord(Region r) const;
    void SetRouteRecord(Region r, bool done);
    bool GetRouteComplete() const;
    void DefaultRouteRecord();

    const RegionParamsDictionary& RegionParams() const { return _data._region_params; }
    void DefaultRegionParams();
    void DefaultRegionParams(Region target);
    void ModifyRegion_OwnerParams(Region r, float money_mul, float pop_mul);
    void ModifyRegion_TrespassParams(Region r, float money_mul, float pop_mul);
    void ModifyRegion_GrabParams(Region r, float money_mul, float pop_mul);
    void ModifyRegion_OccupyDiscount(Region r, float money_mul);
    void ModifyRegion_LoyaltyParams(Region r, float money_mul, float pop_mul);
    void ModifyRegion_UpgradeDiscount(Region r, float dis);
    void ModifyRegion_OwnerParams(float money_mul, float pop_mul);
    void ModifyRegion_TrespassParams(float money_mul, float pop_mul);
    void ModifyRegion_GrabParams(float money_mul, float pop_mul);
    void ModifyRegion_LoyaltyParams(float money_mul, float pop_mul);
    void ModifyRegion_UpgradeDiscount(float dis);
    float Region_OwnerMoney(Region r) const;
    float Region_OwnerPop(Region r) const;
    float Region_TrespassMoney(Region r) const;
    float Region_TrespassPop(Region r) const;
    float Region_GrabMoneyDiscount(Region r) const;
    float Region_GrabPopMultiplier(Region r) const;
    float Region_OccupyDiscount(Region r) const;
    float Region_LoyaltyMoney(Region r) const;
    float Region_LoyaltyPop(Region r) const;
    float Region_UpgradeDiscount(Region r) const;

    void AddAlly(const AllyBaseData* ally);
    void RemoveAlly(const AllyBaseData* ally);
    bool FindAlly(const AllyBaseData* ally) const;
    // By the ally's character name.
    bool FindAlly(std::string_view allyName) const;
    int GetAlliesCount() const { return static_cast<int>(allies_.size()); }
    const AllyBaseData* GetAlly(int idx) const;
    const std::vector<const AllyBaseData*>& Allies() const { return allies_; }

    int GetAbilityCount() const { return static_cast<int>(_abilities.size()); }
    BaseAbility* GetAbility(int idx) const;
    const AbilityDefinition* GetAbilityDef(int idx) const;
    int GetAbilityLevel(int idx) const;
    void AddAbilityLevel(int idx);
    int GetAbilityRemainingCD(int idx) const;
    void ReduceAbilityRemainingCD(int idx, int reduce_cd);
    void ReduceAbilityRemainingCD(int reduce_cd);
    void FullAbilityRemainingCD(int idx);
    int GetAbilityMaxCD(int idx) const;
    void ReduceAbilityMaxCD(int idx, int reduce_cd);
    int GetAbilityRemainingEffectiveTurn(int idx) const;
    void SetAbilityRemainingEffectiveTurn(int idx, int turn);
    // True when the effect has just ended.
    bool ReduceAbilityRemainingEffectiveTurn(int idx);
    const std::vector<int>& Ability_remaining_CD() const { return _data._ability_remaining_CD; }
    const std::vector<int>& Ability_remaining_EffectiveTurn() const {
        return _data._ability_remaining_effective_turn;
    }

    // A new stage: the stage's start values, on the headquarters, abilities cooling down.
    void NewData();
    // Writes the record to filename, replacing the file safely. False (logged) on failure.
    bool SaveData(const std::string& filename);
    // Loads the record of filename when it exists and fits this stage; false otherwise.
    bool ReadData(const std::string& filename);

    // The save-file text, after refreshing the stored names and ids from the live links.
    std::string EncodeData();
    // Reads a saved text without touching this owner. Nothing (with the reason in error) when
    // the text is damaged or does not fit the board and the abilities of this stage.
    std::optional<PlayerSessionData> DecodeData(std::string_view text, std::string_view source,
                                                std::string& error) const;
    // Takes a record from DecodeData: finds its squares and allies again by name.
    void ApplyData(PlayerSessionData data);

    Event<> OnMoneyChangedEvent;
    Event<> OnPopularityChangedEvent;
    Event<Region, bool> OnSetRouteRecordEvent;
    Event<int> OnDirectionSelectedEvent;
    Event<int, int> OnAbilityLevelChangedEvent;
    Event<int, int> OnAbilityRemainingCDChangedEvent;
    Event<int, int> OnAbilityMaxCDChangedEvent;
    Event<int, bool> OnAbilityRemainingEffectiveTurnChangedEvent;
    Event<Tile*> OnSetCurrentTileEvent;
    // The steps left of the roll: set by a roll, one less at every step.
    Event<int> OnStepsToGoChangedEvent;
    Event<> OnBlackMarketPointChangedEvent;
    Event<bool> OnHasShieldEvent;
    Event<> OnSetCrystalNum;
    Event<> OnSetMonsterRecord;

  private:
    bool AbilityInRange(int idx, std::string_view error) const;
    Parameters* ParamsOf(Region r);
    const Parameters* ParamsOf(Region r) const;
    float RegionField(Region r, float Parameters::*field) const;
    template <class Modify>
    void ModifyAll(Modify modify);
    std::string CheckFits(const PlayerSessionData& data) const;
    int InstanceIdOf(const AllyBaseData* ally) const;

    std::string name_;
    int _player_idx;
    const StageData& stage_;
    const Board& board_;
    int max_allies_;
    FileSystem& files_;
    const CharacterDefinition* playerDefinition = nullptr;
    std::vector<std::unique_ptr<BaseAbility>> _abilities;
    PlayerSessionData _data;
    // The region multipliers are most of a save and seldom change.
    JsonListMemo<Parameters> region_texts_;
    Tile* current_tile_ = nullptr;
    Tile* prev_tile_ = nullptr;
    std::vector<const AllyBaseData*> allies_;
};

}  // namespace vb

/*
 * Keeps one candidate's box in step with the session data. OnEnable waits for the session's load,
 * which fetches PM, draws every figure and mark once, and then subscribes to the candidate's
 * change events. From there each event redraws its own part, money and popularity through counters
 * that can run up to the new value. The setters read the current state from PM rather than from
 * the event, apart from the ability and route marks, which are passed theirs.
 */
#include "game/ui/PlayerStatusCtrl.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "game/audio/SFXPlayer.h"
#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Templates.h"

namespace vb {

namespace {

// The route marks of the layout, in the order of the regions with a core.
constexpr std::array<Region, 5> kRouteRegions{Region::SIYI_VILLAGE, Region::CHAMBER_OF_COMMERCE,
                                              Region::KOYALE_ST, Region::GUILD, Region::UPPER_TOWN};

}  // namespace

PlayerStatusCtrl::PlayerStatusCtrl(ui::Node& node, int player_idx, ui::Templates& templates,
                                   SFXPlayer& sfx, Scheduler& scheduler)
    : Head(Child(node, "Head")),
      Money(Child(node, "MoneyTextPlate/Money").Add<ui::Text>()),
      Popularity(Child(node, "PopTextPlate/Popularity").Add<ui::Text>()),
      CrystalIcon(Child(node, "CrystalIcon")),
      MonsterIcon(Child(node, "MonsterIcon")),
      CrystalNum(Child(node, "CrystalNum").Add<ui::Image>()),
      MonsterRecord(Child(node, "MonsterRecord").Add<ui::Image>()),
      WhoseTurnFrame(Child(node, "WhoseTurnFrame")),
      RouteCompleteEffect(Child(node, "RouteCompleteEffect")),
      AbilityNames_Root(Child(node, "AbilityNames_Root")),
      BlackMarketPoints(Child(node, "BlackMarketPoints")),
      RouteRecordPlate(Child(node, "RouteRecordPlate")),
      PopTextPlate(Child(node, "PopTextPlate")),
      MoneyTextPlate(Child(node, "MoneyTextPlate")),
      Player_idx(player_idx),
      node_(node),
      templates_(templates),
      sfx_(sfx),
      moneyCount_(scheduler, Money, MoneyText),
      popularityCount_(scheduler, Popularity, [](int pop) { return std::to_string(pop); }) {
    for (std::size_t i = 0; i < CrystalNumbers.size(); ++i)
        CrystalNumbers[i] = fmt::format("Sprites/UI/CrystalNum_{}", i);
    // The position in kRouteRegions gives the layout's node name: Route_0 is the mark of the first
    // region there.
    for (std::size_t i = 0; i < kRouteRegions.size(); ++i) {
        RouteRecordImg.emplace_back(
            Child(node_, fmt::format("RouteRecordPlate/Route_{}", i).c_str()), kRouteRegions[i]);
    }
}

// A layout without the node still works, on a hidden node of its own.
ui::Node& PlayerStatusCtrl::Child(ui::Node& node, const char* path) {
    if (ui::Node* found = node.Find(path)) return *found;
    Log::Errorf("Status box {} has no \"{}\"", node.Path(), path);
    ui::Node& made = node.CreateChild(path);
    made.SetActive(false);
    return made;
}

void PlayerStatusCtrl::OnEnable(StageManager& sm) {
    // The callback keeps a reference to sm, so sm must outlive this subscription.
    loaded_ = sm.OnSessionLoadedEvent.Subscribe([this, &sm] { OnSessionLoaded(sm); });
}

// PM is kept, so the public setters still draw from it afterwards.
void PlayerStatusCtrl::OnDisable() {
    loaded_.Reset();
    changes_.clear();
}

void PlayerStatusCtrl::OnSessionLoaded(StageManager& sm) {
    PM = sm.GetPlayerData(Player_idx);
    const StageData* stage = sm.StageData();
    // Without a candidate or a stage nothing is drawn or subscribed to.
    if (PM == nullptr || stage == nullptr) return;
    Head.SetupHead(stage->PlayerDefinitions()[Player_idx == 1 ? 1 : 0]);
    // Money and popularity are shown at once on load; counting is for later changes.
    SetMoneyText();
    SetPopularityText();
    SetCrystalNum();
    SetMonsterRecord();
    SetAbilityNames();
    // Only the stage's own regions have a route to record.
    for (RouteRecordUICtrl& mark : RouteRecordImg)
        mark.node().SetActive(false);
    // This comes after all marks are hidden, so a mark left on by an earlier load does not stay
    // for a region this stage lacks.
    for (const RegionCharacteristics& region : stage->GetAllRegionCharacteristics())
        SetRouteRecord(region._region, PM->GetRouteRecord(region._region));
    Subscribe();
}

void PlayerStatusCtrl::Subscribe() {
    // The session can load more than once; dropping the old subscriptions first keeps a change
    // from being handled twice.
    changes_.clear();
    changes_.push_back(PM->OnPopularityChangedEvent.Subscribe([this] { PopularityChanged(); }));
    changes_.push_back(PM->OnMoneyChangedEvent.Subscribe([this] { MoneyChanged(); }));
    changes_.push_back(PM->OnSetRouteRecordEvent.Subscribe(
        [this](Region r, bool done) { SetRouteRecord(r, done); }));
    changes_.push_back(PM->OnSetCrystalNum.Subscribe([this] { SetCrystalNum(); }));
    changes_.push_back(PM->OnSetMonsterRecord.Subscribe([this] { SetMonsterRecord(); }));
    changes_.push_back(PM->OnAbilityRemainingEffectiveTurnChangedEvent.Subscribe(
        [this](int idx, bool effective) { SetEffectiveAbility(idx, effective); }));
}

// The amount is in thousands: 999 gives "999K", 1250 gives "1.25M" and -20 gives "－20K". The
// absolute value is taken in 64 bits because that of INT_MIN does not fit an int.
std::string PlayerStatusCtrl::MoneyText(int money) {
    const long long m = std::llabs(static_cast<long long>(money));
    const std::string amount =
        m >= 1000 ? fmt::format("{}M", static_cast<float>(m) / 1000.0f) : fmt::format("{}K", m);
    return (money < 0 ? "\uFF0D" : "") + amount;
}

void PlayerStatusCtrl::SetMoneyText() {
    if (PM != nullptr) moneyCount_.Show(PM->Money());
}

void PlayerStatusCtrl::SetPopularityText() {
    if (PM != nullptr) popularityCount_.Show(PM->Total_Popularity());
}

// The change is measured from the counter's target, not from the figure on screen, which may still
// be counting. If it shows 1200 on its way to 1500 and the money becomes 1800, listeners get 300,
// not 600. The event must come before CountTo, because a listener may set countDelay and
// countSeconds, which are read just after it.
void PlayerStatusCtrl::MoneyChanged() {
    const int delta = PM->Money() - moneyCount_.Target();
    if (delta != 0) OnMoneyChanged.Invoke(delta);
    moneyCount_.CountTo(PM->Money(), countDelay, countSeconds);
}

// Works as MoneyChanged does, with the same delay and duration settings.
void PlayerStatusCtrl::PopularityChanged() {
    const int delta = PM->Total_Popularity() - popularityCount_.Target();
    if (delta != 0) OnPopularityChanged.Invoke(delta);
    popularityCount_.CountTo(PM->Total_Popularity(), countDelay, countSeconds);
}

void PlayerStatusCtrl::SetCrystalNum() {
    if (PM == nullptr) return;
    // There are ten sprites, 0 to 9, so 12 crystals show as 9 and a negative count as 0.
    const auto count = static_cast<std::size_t>(std::clamp(PM->CrystalNum(), 0, 9));
    CrystalNum.sprite = CrystalNumbers[count];
}

void PlayerStatusCtrl::SetMonsterRecord() {
    if (PM == nullptr) return;
    switch (PM->GetMonsterRecord()) {
        case PlayerSessionData::MonsterRecord::SUCCESS:
            MonsterRecord.sprite = MonsterRecords[2];
            break;
        case PlayerSessionData::MonsterRecord::FAILED:
            MonsterRecord.sprite = MonsterRecords[1];
            break;
        default:
            MonsterRecord.sprite = MonsterRecords[0];
            break;
    }
}

// Rebuilds all the lines, so the pointers in AbilityNames are cleared along with the nodes they
// point into. PM must be set.
void PlayerStatusCtrl::SetAbilityNames() {
    AbilityNames_Root.DestroyChildren();
    AbilityNames.clear();
    for (int i = 0; i < PM->GetAbilityCount(); ++i) {
        std::shared_ptr<ui::Node> line = templates_.Instantiate(kAbilityNameTemplate);
        if (line == nullptr) line = ui::Node::Create("AbilityName");
        // Side by side across the root, as a horizontal layout would place them, each in its
        // share less a gap, so larger text keeps the names apart.
        constexpr float kGap = 10;
        // With a root 300 wide and two abilities, each share is 150, each line is 140 wide, and
        // the lines sit at -75 and 75. The loop body runs only for a positive count, so the
        // division is sound.
        const float width = AbilityNames_Root.size().x / static_cast<float>(PM->GetAbilityCount());
        line->SetSize({width - kGap, line->size().y});
        line->SetPosition(
            {width * (static_cast<float>(i) + 0.5f) - AbilityNames_Root.size().x / 2, 0});
        ui::Text& text = AbilityNames_Root.AddChild(std::move(line))->Add<ui::Text>();
        if (const AbilityDefinition* def = PM->GetAbilityDef(i)) text.text = def->Ability_name();
        // Every ability adds an entry, even one without a definition, so a position here equals
        // the ability's index. The entry must be added before SetEffectiveAbility, which ignores
        // an index past the end.
        AbilityNames.push_back(&text);
        SetEffectiveAbility(i, PM->GetAbilityRemainingEffectiveTurn(i) > 0);
    }
}

// Change events reach this with the ability's index; one without a line is ignored.
void PlayerStatusCtrl::SetEffectiveAbility(int idx, bool effective) {
    if (idx < 0 || idx >= static_cast<int>(AbilityNames.size())) return;
    AbilityNames[static_cast<std::size_t>(idx)]->color = AbilityNameColors[effective ? 0 : 1];
}

void PlayerStatusCtrl::SetRouteRecord(Region r, bool done) {
    for (RouteRecordUICtrl& mark : RouteRecordImg) {
        if (mark.CoreRegion() == r) mark.node().SetActive(done);
    }
    // Completion is read again on every call, even when no mark matches the region.
    if (PM != nullptr) RouteCompleteEffect.SetActive(PM->GetRouteComplete());
}

// The sound marks the start of a turn only; the end just hides the frame and changes the clip
// name.
void PlayerStatusCtrl::StartTurn(bool start) {
    WhoseTurnFrame.SetActive(start);
    anim = start ? "Upscaling" : "Downscaling";
    if (start) sfx_.PlayEffect("PlayersTurn2");
}

}  // namespace vb

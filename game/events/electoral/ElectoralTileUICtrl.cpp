/*
 * Keeps a square's label in step with its data. A session load draws everything once and then
 * subscribes each part to the change that affects it, so later changes redraw only that part. The
 * owner's frame depends on both owner and level and therefore listens to two events.
 */
#include "game/events/electoral/ElectoralTileUICtrl.h"

#include <fmt/format.h>

#include "game/board/ElectoralTile.h"

namespace vb {

namespace {

// The array index is the level: side User at level 2 gives Sprites/Board/OwnerFrame_User_2. A
// single digit is enough for levels 0 to 4.
std::array<std::string, 5> FrameSprites(const std::string& side) {
    std::array<std::string, 5> sprites;
    for (std::size_t lvl = 0; lvl < sprites.size(); ++lvl)
        sprites[lvl] = "Sprites/Board/OwnerFrame_" + side + '_' + static_cast<char>('0' + lvl);
    return sprites;
}

}  // namespace

ElectoralTileUICtrl::ElectoralTileUICtrl(ui::Templates& templates, ui::Node* parent,
                                         ElectoralTile& tile)
    : View(templates, kTemplate, parent),
      tile(tile),
      moneyText_Int(Bind<ui::Text>("Money/Int")),
      moneyText_float(Bind<ui::Text>("Money/Float")),
      moneyUnit(Bind<ui::Text>("Money/Unit")),
      popularityText(Bind<ui::Text>("Popularity")),
      LevelFrame(Bind<ui::Image>("LevelFrame")),
      StrongholdIcon(BindNode("StrongholdIcon")),
      Broker(BindNode("Broker")),
      owner_user_sprite(FrameSprites("User")),
      owner_opponent_sprite(FrameSprites("Opponent")) {}

ElectoralTileUICtrl::~ElectoralTileUICtrl() = default;

void ElectoralTileUICtrl::Enable(Event<>& sessionLoaded) {
    loaded_ = sessionLoaded.Subscribe([this] { OnSessionLoaded(); });
}

void ElectoralTileUICtrl::Disable() {
    for (Subscription* s : {&loaded_, &money_, &pop_, &level_, &owner_, &stronghold_})
        s->Reset();
}

void ElectoralTileUICtrl::OnSessionLoaded() {
    // The first draw is done by hand because the events below report only later changes. The
    // broker flag has no event and is set only here.
    Broker.SetActive(tile.Data().Is_Broker());
    SetMoneyText();
    SetPopularityText();
    SetOwnerFrame();
    SetStrongholdIcon();
    ElectoralTileData& data = tile.Data();
    money_ = data.OnCostMoneyChanged.Subscribe([this] { SetMoneyText(); });
    pop_ = data.OnPopularityChanged.Subscribe([this] { SetPopularityText(); });
    level_ = data.OnLevelChanged.Subscribe([this] { SetOwnerFrame(); });
    owner_ = data.OnOwnerChanged.Subscribe([this] { SetOwnerFrame(); });
    stronghold_ = tile.OnSetStrongholdEvent.Subscribe([this] { SetStrongholdIcon(); });
}

void ElectoralTileUICtrl::SetMoneyText() {
    const int money = tile.GetCostMoney();
    // Amounts count in thousands: 850 shows as 850 K, while 1000 is the first to switch to M. The
    // fraction node is hidden below that and must be shown again above it.
    if (money < 1000) {
        moneyText_Int.text = std::to_string(money);
        moneyText_float.node().SetActive(false);
        moneyUnit.text = "K";
        return;
    }
    moneyText_Int.text = std::to_string(money / 1000);
    moneyText_float.node().SetActive(true);
    // Padding to three digits keeps the value right: 12050 gives 12 and .050, where a bare 50
    // would read as .50.
    moneyText_float.text = fmt::format(".{:03}", money % 1000);
    moneyUnit.text = "M";
}

void ElectoralTileUICtrl::SetPopularityText() {
    popularityText.text = std::to_string(tile.GetCostPopularity());
}

void ElectoralTileUICtrl::SetOwnerFrame() {
    const int owner = tile.GetOwner();
    const int level = tile.GetLevel();
    // A free square (-1) keeps the frame it has. The check also keeps the level inside the sprite
    // array.
    if (owner < 0 || owner > 1 || level < 0 || level > ElectoralTile::kMaxLevel) return;
    const auto& sprites = owner == 0 ? owner_user_sprite : owner_opponent_sprite;
    LevelFrame.sprite = sprites[static_cast<std::size_t>(level)];
}

void ElectoralTileUICtrl::SetStrongholdIcon() {
    // The icon is only ever switched on here, never off.
    if (tile.Data().Is_stronghold()) StrongholdIcon.SetActive(true);
}

}  // namespace vb

#pragma once

namespace vb {

class CoreTileAskListener;
class DestinyAskListener;
class DragonValleyAskListener;
class ElectoralTileAskListener;
class HeadquarterAskListener;
class SupervisorAskListener;

// One answerer per square kind: the stage screen, the opponent's decisions and the lessons each
// hand the squares one of these, and every square's handler takes the answerer of its own kind.
// A kind left none has nobody of that side answering it.
struct SquareAnswers {
    ElectoralTileAskListener* electoral = nullptr;
    CoreTileAskListener* core = nullptr;
    HeadquarterAskListener* headquarters = nullptr;
    DestinyAskListener* destiny = nullptr;
    SupervisorAskListener* supervisor = nullptr;
    DragonValleyAskListener* dragonValley = nullptr;
};

}  // namespace vb

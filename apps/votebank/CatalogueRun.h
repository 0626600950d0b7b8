#pragma once

namespace vb {

class Game;
class GameWindow;
struct WindowOptions;

// votebank --catalogue DIR: a first run of the whole game on virtual time, each state it
// meets drawn into DIR and looked over by the layout check; 0 when no problem outside the
// known ones was found, 1 otherwise.
int RunCatalogue(Game& game, GameWindow& window, const WindowOptions& options);

}  // namespace vb

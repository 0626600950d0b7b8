#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock/HandleGroup.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Color.h"
#include "platform/ui/NodeRef.h"

namespace vb {

namespace ui {
class Node;
class UIModel;
}  // namespace ui

// A layer over the stage screen where short-lived labels and pictures fly from one canvas
// point to another: a money change from its square into the status box, the coins of a
// toll from the payer to the owner. A flight pops up where it starts and rises a little,
// then flies, shrinking, into where it ends and is gone. Flights go by the game's clock
// and take no taps.
class FloatLayer {
  public:
    // Over the status boxes (made just before it at the same order) and under the stage
    // panels, so nothing flies across a panel being read.
    static constexpr int kSortingOrder = 1;
    // The share of a flight spent popping up and rising before it flies.
    static constexpr double kRiseShare = 0.3;

    struct Flight {
        // A label on a dark plate, or else a picture.
        std::string text;
        ui::Color color{1, 1, 1, 1};
        std::string sprite;
        Vector2 size{240, 60};
        Vector2 from, to;
        float rise = 60;
        double seconds = 0.9;
        // Hidden until the delay is over.
        double delay = 0;
        std::function<void()> landed;
    };

    FloatLayer(ui::UIModel& ui, Scheduler& scheduler);
    ~FloatLayer();
    FloatLayer(const FloatLayer&) = delete;
    FloatLayer& operator=(const FloatLayer&) = delete;

    // The flight's node, under root(); it goes when the flight lands.
    ui::Node& Launch(Flight flight);
    std::size_t InFlight() const { return flights_.size(); }
    ui::Node& root() const { return *root_; }

  private:
    struct Live {
        Flight flight;
        ui::NodeRef node;
        double age = 0;
    };

    void Advance(double dt);
    // Places the node u of the way along its flight (0 to 1).
    static void Place(ui::Node& node, const Flight& flight, double u);

    std::shared_ptr<ui::Node> root_;
    std::vector<Live> flights_;
    HandleGroup handles_;
};

}  // namespace vb

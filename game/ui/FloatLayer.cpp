/*
 * Each flight is a node under the layer's root plus a Live record that holds its age. Launch
 * builds the node hidden and queues the record, and the per-frame Advance ages it, has Place pose
 * it, and destroys the node at the end. Landing callbacks run last in the frame, when the list of
 * flights is settled.
 */
#include "game/ui/FloatLayer.h"

#include <algorithm>

#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIModel.h"

namespace vb {

namespace {

const ui::Color kPlate{0.17f, 0.11f, 0.07f, 0.88f};

}  // namespace

FloatLayer::FloatLayer(ui::UIModel& ui, Scheduler& scheduler)
    : root_(ui::Node::Create("FloatLayer")), handles_(scheduler) {
    root_->SetSize({ui::UIModel::kWidth, ui::UIModel::kHeight});
    root_->Add<ui::Canvas>().sortingOrder = kSortingOrder;
    ui::CanvasGroup& group = root_->Add<ui::CanvasGroup>();
    group.interactable = false;
    group.blocksRaycasts = false;
    ui.AddCanvas(root_);
    handles_.EveryFrame([this](double dt) { Advance(dt); });
}

FloatLayer::~FloatLayer() {
    root_->Destroy();
}

ui::Node& FloatLayer::Launch(Flight flight) {
    const bool label = !flight.text.empty();
    ui::Node& node = root_->CreateChild(label ? "Label" : "Picture");
    node.SetSize(flight.size);
    ui::Image& image = node.Add<ui::Image>();
    image.raycastTarget = false;
    if (label) {
        image.color = kPlate;
        ui::Text& text = node.CreateChild("Text").Add<ui::Text>();
        text.text = flight.text;
        text.color = flight.color;
        text.bold = true;
        text.fontSize = flight.size.y * 0.62f;
        node.Find("Text")->SetSize(flight.size);
    } else {
        image.sprite = flight.sprite;
    }
    node.Add<ui::CanvasGroup>();
    node.SetActive(false);
    // The flight is moved from here, so its text, size and sprite must be read above this line.
    flights_.push_back({std::move(flight), node.Ref(), 0});
    return node;
}

void FloatLayer::Place(ui::Node& node, const Flight& flight, double u) {
    const Vector2 top{flight.from.x, flight.from.y + flight.rise};
    Vector2 p;
    float scale = 1;
    if (u < kRiseShare) {
        const auto r = static_cast<float>(u / kRiseShare);
        p = {flight.from.x, flight.from.y + flight.rise * ApplyEase(Ease::OutQuad, r)};
        scale = 0.6f + 0.4f * ApplyEase(Ease::OutBack, r);
    } else {
        const auto w =
            ApplyEase(Ease::InOutQuad, static_cast<float>((u - kRiseShare) / (1 - kRiseShare)));
        p = {top.x + (flight.to.x - top.x) * w, top.y + (flight.to.y - top.y) * w};
        scale = 1 - 0.35f * w;
        node.Get<ui::CanvasGroup>()->alpha = w < 0.8f ? 1 : 1 - (w - 0.8f) / 0.2f * 0.6f;
    }
    node.SetPosition(p);
    node.SetScale({scale, scale});
}

void FloatLayer::Advance(double dt) {
    // A landing may launch more flights: those wait for the next frame.
    std::vector<std::function<void()>> landed;
    for (Live& live : flights_) {
        live.age += dt;
        ui::Node* node = live.node.get();
        if (node == nullptr) continue;
        // Negative while the delay runs, which keeps the node hidden. The floor on seconds avoids
        // dividing by zero, so a flight of no length lands at once after its delay.
        const double u = (live.age - live.flight.delay) / std::max(live.flight.seconds, 1e-6);
        node->SetActive(u >= 0);
        if (u >= 0) Place(*node, live.flight, std::min(u, 1.0));
        if (u < 1) continue;
        node->Destroy();
        if (live.flight.landed) landed.push_back(std::move(live.flight.landed));
    }
    // This also drops flights whose node was destroyed elsewhere; their landed callback is not
    // run.
    std::erase_if(flights_, [](const Live& live) { return live.node.get() == nullptr; });
    for (auto& fn : landed)
        fn();
}

}  // namespace vb

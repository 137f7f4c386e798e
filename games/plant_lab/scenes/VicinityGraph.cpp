// Who is near whom in the lab.
#include "games/plant_lab/scenes/VicinityGraph.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/scenes/LabController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Gruvio {

const VicinityGraph::VicinityInfo* VicinityGraph::Node::VicinityInfoForPlant(
    const engine::Ref<engine::GameObject>& target) const {
    // A plant that is gone locks to null, so a null target would otherwise match its edge.
    if (!target) return nullptr;
    for (const auto& edge : edges)
        if (edge.toPlant.Lock() == target) return &edge;
    return nullptr;
}

void VicinityGraph::Init(const std::vector<engine::Ref<engine::GameObject>>& plants) {
    // The plants, the nodes and each node's edges are filled from one list, so an index means the
    // same plant in all three; Tick relies on this.
    _plants.assign(plants.begin(), plants.end());
    _graph.clear();
    for (const auto& plant : plants) {
        Node node;
        node.plant = plant;
        // The plant's own edge keeps the positions matched, and stays at zero since Tick skips it.
        for (const auto& to : plants) node.edges.push_back(VicinityInfo{to, 0.0f, engine::Vector3(0.0f)});
        _graph.push_back(std::move(node));
    }
}

void VicinityGraph::Tick() {
    const std::size_t n = _graph.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto a = _plants[i].Lock();
        if (!a) continue;
        // With three plants the pairs are 0-1, 0-2 and 1-2; each fills the edges both ways, the
        // direction negated for the way back.
        for (std::size_t j = i + 1; j < n; ++j) {
            auto b = _plants[j].Lock();
            if (!b) continue;
            const engine::Vector3 v = b->transform()->position() - a->transform()->position();
            const float distance = glm::length(v);
            // The test comes before the division, so a shared spot or a position that isn't finite
            // gives a zero direction.
            const engine::Vector3 direction =
                distance > kSameSpot && std::isfinite(distance) ? v / distance : engine::Vector3(0.0f);
            _graph[i].edges[j].distance = _graph[j].edges[i].distance = std::isfinite(distance) ? distance : 0.0f;
            _graph[i].edges[j].direction = direction;
            _graph[j].edges[i].direction = -direction;
        }
    }
}

// The pointer is into the graph's own list, so it must not be kept past the next Init.
const VicinityGraph::Node* VicinityGraph::GetNodeForPlant(const engine::Ref<engine::GameObject>& plant) const {
    if (!plant) return nullptr;
    for (const auto& node : _graph)
        if (node.plant.Lock() == plant) return &node;
    return nullptr;
}

void LabVicinity::Update() {
    auto lab = LabController::Current();
    auto plant = lab && lab->currentPlant ? lab->currentPlant->gameObject() : nullptr;
    // Rebuilding only on a change keeps node pointers good between frames; without a lab or a
    // current plant the graph is emptied.
    if (plant != _for.Lock()) {
        _for = plant;
        _graph.Init(plant ? std::vector<engine::Ref<engine::GameObject>>{plant}
                          : std::vector<engine::Ref<engine::GameObject>>{});
    }
    _graph.Tick();
}

} // namespace Gruvio

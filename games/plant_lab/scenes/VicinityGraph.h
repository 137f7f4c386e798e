// VicinityGraph: for every pair of the lab's plants, their distance and the direction from one to
// the other, refreshed each frame, so that the lab can ask cheaply who is near whom. A node per
// plant in the order given at Init, each with an edge to every plant (its own included) in the same
// order; nodes and edges stay matched by position in that list.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API VicinityGraph {
public:
    // Closer than this, two plants have no direction between them.
    static constexpr float kSameSpot = 0.00001f;

    struct VicinityInfo {
        engine::WeakRef<engine::GameObject> toPlant;
        float distance = 0.0f;
        // Unit, from the node's plant towards toPlant; zero when they share a spot.
        engine::Vector3 direction{0.0f};
    };
    struct Node {
        engine::WeakRef<engine::GameObject> plant;
        std::vector<VicinityInfo> edges;
        // The edge to that plant, or null.
        const VicinityInfo* VicinityInfoForPlant(const engine::Ref<engine::GameObject>& plant) const;
    };

    // Distances 0 until the first tick.
    void Init(const std::vector<engine::Ref<engine::GameObject>>& plants);
    // Every pair i < j once; a plant gone leaves its edges as they were.
    void Tick();
    const Node* GetNodeForPlant(const engine::Ref<engine::GameObject>& plant) const;
    const std::vector<Node>& nodes() const { return _graph; }

private:
    std::vector<engine::WeakRef<engine::GameObject>> _plants;
    std::vector<Node> _graph;
};

// The lab's graph over its plants (the current plant), made again when the current plant changes.
class GAMES_PLANT_LAB_API LabVicinity : public engine::Component {
public:
    void Update() override;
    const VicinityGraph& graph() const { return _graph; }

private:
    engine::WeakRef<engine::GameObject> _for;
    VicinityGraph _graph;
};

} // namespace Gruvio

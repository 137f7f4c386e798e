// ToolButton: one of the lab's five tools, the way into its scene. Its object carries the
// collider button the child presses (STColliderButton) and the trigger that feels the creature
// (BlobCollider); the lab's controller opens SceneName when the button is released. Each frame,
// while the creature is within DELTA_LIMIT of the tool, the creature's pick-up area is kept from
// widening for the next frame, so a finger near the tool reaches the tool. Every enabled tool
// button is in Instances().
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/behaviour/MultiBehaviour.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Transform;
}

namespace Zintra {

class BlobController;

class GAMES_ELEMENTS_LAB_API ToolButton : public GamesKit::Zuduze::MultiBehaviour<ToolButton> {
public:
    // Within this distance (x and y) the creature counts as near a tool.
    static constexpr float DELTA_LIMIT = 6.0f;
    static constexpr const char* kSelectSound = "selectTool";

    // The tool scene this button opens, set in the scene.
    std::string SceneName;
    engine::Ref<engine::Transform> trans;
    engine::Ref<BlobController> bc; // nothing sets it
    engine::Ref<engine::Transform> bct;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Plays "selectTool".
    void Select();
};

} // namespace Zintra

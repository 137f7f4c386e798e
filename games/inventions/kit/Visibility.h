// Showing and hiding groups of interface objects: a handler that answers "ShowHUD" and "HideHUD"
// for a list of objects, and a syncer that keeps one object active exactly while another is.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace Tinkra::Scripts::GUI {

class GAMES_INVENTIONS_API VisibilityHandler : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> nodes;

    void ShowHUD() { SetNodesActive(true); }
    void HideHUD() { SetNodesActive(false); }

    // Adds the messages it answers (the game's front door calls it).
    static void RegisterMessages();

private:
    void SetNodesActive(bool active);
};

class GAMES_INVENTIONS_API VisibilitySyncer : public engine::Component {
public:
    engine::Ref<engine::GameObject> source;
    engine::Ref<engine::GameObject> target;

    void Start() override { Sync(); }
    void Update() override { Sync(); }
    // target active exactly while source is active in the scene; nothing when either is missing.
    void Sync();
};

} // namespace Tinkra::Scripts::GUI

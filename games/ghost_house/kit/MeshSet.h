// MeshSet: one of several child mesh animators shown at a time, found by the path of names below
// the set ("Child/Grandchild"). Activating a key shows that animator and runs an action on it;
// every other one is stopped and hidden.
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class MeshRenderer;
}

namespace Wispen {

class MeshAnimator;

class MeshSetElement {
public:
    MeshSetElement(std::string key, MeshAnimator* animator);
    MeshAnimator* Animator = nullptr;
    std::string Key;
    engine::MeshRenderer* Renderer = nullptr;
    void Toggle(bool visible);
};

class GAMES_GHOST_HOUSE_API MeshSet : public engine::Component {
public:
    using Block = std::function<void(MeshSetElement&)>;

    MeshSetElement* ActiveElement = nullptr;

    MeshSetElement* Find(const std::string& key);
    MeshAnimator* FindAnimator(const std::string& key);
    // Empty for a component on the set's own object.
    std::string GetKey(const engine::Component& component) const;
    void Activate(MeshSetElement* element, const Block& activate, const Block& deactivate);
    void Activate(MeshSetElement* element, const Block& activate);
    void Activate(const std::string& key, const Block& activate) { Activate(Find(key), activate); }
    void Each(const Block& action);
    void Jump(const std::string& key, int frame);
    void Play(const std::string& key);
    void Play(const std::string& key, int frame);
    void Stop(const std::string& key);
    int elementCount() const { return static_cast<int>(Elements.size()); }

    void Awake() override;

private:
    std::map<std::string, MeshSetElement> Elements;
};

} // namespace Wispen

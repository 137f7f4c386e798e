// Container: the base of the ghost-house game's object classes. It holds the object's own
// transform, finds the object's named touch areas, keeps the screen's world edges that several
// objects share, and owns the object's messenger listeners: each added listener is kept here
// and detached on RemoveListener or, at the latest, when the container is destroyed.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Messenger.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Wispen {

class CBArea;

class GAMES_GHOST_HOUSE_API Container : public engine::Component {
public:
    Container() = default;
    // A copy (an instantiated template) listens on its own once it is enabled.
    Container(const Container& other) : engine::Component(other) {}
    Container& operator=(const Container&) = delete;

    // x: world x of the screen's left edge, y: world y of its top edge, z: world x of its right edge.
    static inline engine::Vector3 screenBounds{0.0f};
    static inline float rightCameraEdge = 0.0f;
    static inline float screenBottom = 0.0f;

    // Adds a listener owned by this container (usually from OnEnable).
    template <class... A>
    void AddListener(std::string_view message, std::type_identity_t<std::function<void(A...)>> fn) {
        Subscription s = Messenger::AddListener<A...>(message, std::move(fn));
        if (s.active()) m_Listeners.push_back(std::move(s));
    }
    // Removes this container's listeners of `message` (usually from OnDisable). Nothing happens
    // while the application quits or for an empty name.
    void RemoveListener(std::string_view message);
    void RemoveAllListeners();

    CBArea* GetCBArea(std::string_view areaTestName) const;
    CBArea* GetCBAreaOptional(std::string_view areaTestName) const;
    static CBArea* GetCBAreaForTransform(std::string_view areaTestName, const engine::Transform* transform);
    static CBArea* FindArea(std::string_view areaTestName, const engine::Transform* transform);
    engine::Transform* GetTransform() const { return myTransform; }

    static void UpdateScreenBounds();

    void OnApplicationQuit() override { isApplicationQuitting = true; }

protected:
    engine::Transform* myTransform = nullptr;

private:
    bool isApplicationQuitting = false;
    std::vector<Subscription> m_Listeners;
};

// Component paths and ancestor lookups.
struct GAMES_GHOST_HOUSE_API ComponentExtensions {
    // "Root/Child/Grandchild" from the root down to the component's own object.
    static std::string GetPathInHierarchy(const engine::Component& component);
    template <class T>
    static engine::Ref<T> GetComponentInAncestors(const engine::Component& component) {
        for (auto t = component.transform(); t; t = t->parent())
            if (auto found = t->gameObject()->template GetComponent<T>()) return found;
        return nullptr;
    }
};

} // namespace Wispen

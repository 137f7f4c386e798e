// UIButtonScale: the press effect of an interface button: while a finger holds it (the interface
// camera's "OnPress" true) its target grows to its rest scale times `pressed`, and goes back to the
// rest scale when the finger lifts, each over `duration` seconds (eased out). The rest scale is the
// target's scale when the component starts.
#pragma once

#include "games/kit/tween/Export.h"

#include "games/kit/tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace GamesKit {

class GAMES_KIT_TWEEN_API UIButtonScale : public engine::Component {
public:
    // The transform scaled; the object's own when unset.
    engine::WeakRef<engine::Transform> tweenTarget;
    engine::Vector3 pressed{1.05f, 1.05f, 1.05f};
    float duration = 0.2f;

    void OnPress(bool isPressed);
    const engine::Vector3& restScale() const { return m_Rest; }

    static void RegisterMessages();

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Transform> Target() const;
    engine::Vector3 m_Rest{1.0f};
    bool m_Started = false;
    TweenRef m_Tween;
};

} // namespace GamesKit

// ParticleDelegate: passes each hit of its object's particles on to its subscribers, one call per
// hit, in the order the particle system reports them, with the game's own delegate type (Self) as
// the sender. The hits of a step are read into a list the component keeps and reuses (16 to start
// with; it grows to the step's hits). A game names its own: class X : public ParticleDelegate<X>.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace GamesKit {

template <class Self>
class ParticleDelegate : public engine::Component, public engine::ParticleCollisionReceiver {
public:
    using OnParticleCollisionDL = engine::Event<Self&, const engine::ParticleCollisionEvent&>;
    OnParticleCollisionDL OnParticleHit;
    std::vector<engine::ParticleCollisionEvent> collisionEvents = std::vector<engine::ParticleCollisionEvent>(16);

    void OnParticleCollision(engine::GameObject& other) override {
        auto ps = gameObject()->template GetComponent<engine::ParticleSystem>();
        if (!ps) return;
        const int count = ps->GetCollisionEvents(&other, collisionEvents);
        for (int i = 0; i < count && i < static_cast<int>(collisionEvents.size()); ++i)
            OnParticleHit.Invoke(static_cast<Self&>(*this), collisionEvents[static_cast<size_t>(i)]);
    }
};

} // namespace GamesKit

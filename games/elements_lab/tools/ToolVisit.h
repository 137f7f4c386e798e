// ToolVisit: what every heating, freezing and spinning tool scene does alike: it remembers whether
// the creature's last evolution of the visit made an element never made before (and, when it did,
// makes any later fade-out of the scene end in "Congratulations"), leaves for the lab or for
// "Congratulations" when the back button is let go, and listens to the lab's touch dispatcher as a
// plain listener from the moment one is there. Its ray test asks one collider only.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/STTouch.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Camera;
class Collider;
} // namespace engine

namespace Zintra {

class BlobDescription;

namespace ToolScenes {
inline constexpr const char* kLab = "Lab";
inline constexpr const char* kCongratulations = "Congratulations";
// How far a finger's ray may reach a tool's collider.
inline constexpr float kRayReach = 100.0f;
} // namespace ToolScenes

class GAMES_ELEMENTS_LAB_API ToolVisit {
public:
    // The creature's last evolution in this visit made an element never made before.
    bool newBlobEvolved = false;

    // The creature's evolution event: whether `description`'s element is new, told to the scene
    // switch (null or numberless descriptions count as made before).
    void OnBlobEvo(const engine::Ref<BlobDescription>& description);
    // The back button: "Congratulations" (the room's ambience off) after a new element, else "Lab",
    // both towards the origin. False when the scene has no scene switch (logged).
    bool OnBackButton() const;
};

// A plain listener of the lab's dispatcher, subscribed by Attach as soon as a dispatcher is up
// (call it every frame until it answers true) and unsubscribed by Detach.
class GAMES_ELEMENTS_LAB_API ToolTouchListener {
public:
    using Handler = DedozaZazad::OnTouchDelegate;
    bool Attach(const Handler& handler);
    void Detach();
    bool attached() const { return static_cast<bool>(m_Dispatcher.Lock()); }
    // The dispatcher's main camera (null without one).
    engine::Ref<engine::Camera> Camera() const;

private:
    engine::WeakRef<DedozaZazad> m_Dispatcher;
    Handler m_Handler;
};

// Whether the finger's ray from `camera` meets `collider` within the tool reach.
GAMES_ELEMENTS_LAB_API bool TouchHits(const STTouch& touch, const engine::Camera* camera,
                                      const engine::Collider& collider);

} // namespace Zintra

// ToyDrag: a lab toy, or a mini creature, that a finger drags. A toy shot out of the toy box
// appears with a bounce and cannot be grabbed for its first 15 physics steps (its shapes collide
// as SpawnCategoryBits / SpawnMaskBits meanwhile); afterwards a fresh press that no handler has
// taken, landing inside its renderer's bounds grown by 1.5, takes it: a mouse joint from an empty
// body pulls it to where the finger meets the plane z = 0, with force, frequency and damping of
// its mass x 100. A toy let go near the box's opening (the box marks it DestoyOnDrop, and the toy
// shrinks while held there) is switched off, freed from the creature's sticky joints, loses its
// physics and flies into the opening, and the box takes it back. A mini creature (IsMiniBlob)
// asks the dispatcher before the toys, at the creature's priority, with no bounce and no box.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/STTouch.h"

#include "games/kit/physics2d/NativeBox2DTypes.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Renderer;
class Transform;
} // namespace engine

namespace Zintra {

class ToyDrag;

// What a toy goes back into (the lab's toy box): where its opening is, the call that takes the
// toy back once it has flown in, and the creature letting go of what it sticks to on the toy.
class GAMES_ELEMENTS_LAB_API ToyReturn {
public:
    virtual ~ToyReturn() = default;
    virtual engine::Vector3 OpeningPosition() const = 0;
    virtual void RemoveToy(ToyDrag& toy) = 0;
    virtual void ReleaseStickyJoints(B2Handle body) = 0;
};

class GAMES_ELEMENTS_LAB_API ToyDrag : public engine::Component {
public:
    ToyDrag() = default;
    ToyDrag(const ToyDrag& other);

    // ---- Authored ----
    // The collision category and mask of the toy's shapes while it leaves the box.
    int32_t SpawnCategoryBits = 1;
    int32_t SpawnMaskBits = -1;
    // Raised when a touch takes the toy and when that touch ends.
    engine::Event<ToyDrag&> OnToyDrag;
    engine::Event<ToyDrag&> OnToyStopDrag;
    // Drives a mini creature: the creature's touch priority, no appearing, no box.
    bool IsMiniBlob = false;

    // ---- State ----
    STTouchRef touch;
    bool Draging = false;
    // An empty dynamic body at the origin: the drag joint's other end.
    B2Handle tempBody = nullptr;
    B2Handle mouseJoint = nullptr;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::Transform> trans;
    float orgScale = 1.0f;
    // The box it came from (a weak hold: the box holds its toys) and the template it was made from
    // (set by the box).
    engine::WeakRef<ToyReturn> ToyBox;
    engine::Ref<engine::GameObject> ToyPrefab;
    // Dropping it now puts it back into the box (the box sets it every frame).
    bool DestoyOnDrop = false;
    bool introDone = false;
    // What the toy's size eases towards: 1, or 0.75 while held where it would go back.
    float scale = 1.0f;

    // Where the dispatcher's main camera's ray through the touch meets the plane z = 0 (the ray's
    // origin when it runs along the plane).
    engine::Vector3 GetPos(const STTouch& touch) const;
    void StartDrag(engine::Vector3 pos);
    void StopDrag();
    // Sets the drag joint's maximum force, frequency and damping ratio to the toy's mass x 100.
    void UpdateJoint();
    // Whether the toy is on its way into the box.
    bool Returning() const { return returning_; }
    // Whether the dispatcher asks it (after the spawn protection for a toy, at once for a mini).
    bool Touchable() const { return registered_; }

    // The dispatcher's call with the frame's touches (public for the scripted tests' dispatcher).
    void OnTouch(const STTouchList& touches);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The steps a fresh toy cannot be grabbed, and how long its appearing bounce lasts.
    static constexpr int kSpawnProtectionSteps = 15;
    static constexpr float kIntroSeconds = 0.8f;
    static constexpr float kOutroSeconds = 0.2f;

private:
    engine::Routine SpawnProtection();
    engine::Routine IntroBounce();
    engine::Routine OutroSeq(engine::Vector3 target);
    void Register(int priority);
    void Unregister();
    B2Handle ToyBody() const;

    DedozaZazad::OnTouchDelegate handler_;
    bool registered_ = false;
    bool returning_ = false;
    // The world the empty body was made in.
    B2Handle world_ = nullptr;
    // The body the drag joint pulls: a joint whose body went first went with it.
    B2Handle jointBody_ = nullptr;
};

// Registers ToyDrag by its type name.
GAMES_ELEMENTS_LAB_API void RegisterToyDrag();

} // namespace Zintra

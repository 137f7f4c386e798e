// BlobDrag: the creature's touch handler. A press on the creature (its drawn bounds, 1.5 larger in
// every direction unless asked not to for a frame) starts the current body's drag; the finger then
// leads the drag target each frame, and the release lets go, throwing the creature with the
// speed it has (a throw sound when it flies fast enough). A second finger is left to others.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace Zintra {

class AB2DBlob;
class BlobController;

class GAMES_ELEMENTS_LAB_API BlobDrag : public SingleBehaviour<BlobDrag> {
public:
    using BlobDragDelegate = engine::Delegate<void(engine::Vector3 pos)>;
    using STTouchList = GamesKit::Zuduze::STTouchList;
    using STTouchRef = GamesKit::Zuduze::STTouchRef;

    // Raised when a drag starts, with the touch's point on the plane z = 0.
    engine::Event<engine::Vector3> OnBlobTouch;

    // The body to drag; the controller sets it at every build.
    engine::Ref<AB2DBlob> blob;
    // A one-frame request: the next frame's hit tests skip the 1.5 enlargement.
    bool DontExpandArea = false;
    // The creature is being dragged.
    bool Draging = false;

    BlobDrag() = default;
    BlobDrag(const BlobDrag& o) : SingleBehaviour<BlobDrag>(o) {}

    // The touch that drags, null when none.
    const STTouchRef& HeldTouch() const { return touch; }
    // The box a press must land in this frame (centre and size, world units).
    engine::Bounds HitBox() const;

    // The touch dispatcher calls it with the frame's active touches.
    void OnTouch(const STTouchList& touches);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Register();
    void Unregister();

    // The creature's controller, which holds this drag: a weak hold, so the pair never keeps
    // each other once the creature goes.
    engine::WeakRef<BlobController> blobController;
    STTouchRef touch;
    bool started = false;
    engine::Ref<engine::Renderer> mRenderer;
    bool LastDontExpandArea = false;
};

GAMES_ELEMENTS_LAB_API void RegisterBlobDrag();

} // namespace Zintra

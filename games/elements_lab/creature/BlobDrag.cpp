// The creature's drag: claiming a press on the creature, leading the drag target, the throw.
#include "games/elements_lab/creature/BlobDrag.h"

#include "games/elements_lab/base/TouchPriority.h"
#include "games/elements_lab/creature/AB2DBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/LabCamera.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <memory>

namespace Zintra {

using GamesKit::Zuduze::STTouchState;

void BlobDrag::Start() {
    mRenderer = GetComponent<engine::Renderer>();
    blobController = GetComponent<BlobController>();
    AudioManager::PreLoad("elementThrown");
    // The face asks whether the creature is dragged; a weak hold, so neither keeps the other.
    if (auto face = GetComponent<BlobFaceController>()) {
        std::weak_ptr<BlobDrag> self = SelfRef<BlobDrag>().shared();
        face->isDragged = [self] {
            auto d = self.lock();
            return d && d->Draging;
        };
    }
    started = true;
    Register();
}

void BlobDrag::OnEnable() {
    SingleBehaviour<BlobDrag>::OnEnable();
    if (started) Register();
}

void BlobDrag::OnDisable() {
    SingleBehaviour<BlobDrag>::OnDisable();
    Unregister();
    // A creature put away mid-drag lets go of the finger: its body is gone, and the next body is
    // not dragged by a finger it never felt press.
    touch = nullptr;
    Draging = false;
}

void BlobDrag::Register() {
    if (auto st = DedozaZazad::Instance())
        st->AddPriorityTouchDelegate(DedozaZazad::OnTouchDelegate(this, &BlobDrag::OnTouch), TouchPriority::Blob);
}

void BlobDrag::Unregister() {
    if (auto st = DedozaZazad::Instance())
        st->RemovePriorityTouchDelegate(DedozaZazad::OnTouchDelegate(this, &BlobDrag::OnTouch));
}

engine::Bounds BlobDrag::HitBox() const {
    engine::Bounds box(transform()->position(), engine::Vector3(0.0f, 0.0f, 0.01f));
    if (mRenderer) {
        // A renderer with nothing to draw reports empty bounds at the world's origin, not at the
        // creature: such a box stays on the creature.
        const engine::Bounds drawn = mRenderer->bounds();
        if (drawn.size().x > 0.0f)
            box = engine::Bounds(drawn.center, engine::Vector3(drawn.size().x, drawn.size().y, 0.01f));
    }
    engine::Vector3 size = box.size();
    // A gas shows no mesh: its box grows by the element's radius first.
    if (size.x <= 0.0f)
        if (auto bc = blobController.Lock(); bc && bc->MainDescription)
            size += engine::Vector3(bc->MainDescription->Radius());
    if (!LastDontExpandArea) size += engine::Vector3(1.5f);
    return engine::Bounds(box.center, size);
}

void BlobDrag::OnTouch(const STTouchList& touches) {
    if (!touch) {
        for (const STTouchRef& t : touches) {
            if (!t || t->State != STTouchState::Press || t->Used) continue;
            const engine::Bounds box = HitBox();
            const engine::Vector3 p = t->ScreenPositionAtDepthOnPlane(0.0f);
            const engine::Vector3 at(p.x, p.y, box.center.z);
            if (!box.Contains(at)) continue;
            touch = t;
            t->Used = true;
            if (blob) blob->StartDrag(engine::Vector2(p.x, p.y));
            Draging = true;
            OnBlobTouch.Invoke(at);
            if (auto cam = LabCamera::Instance()) cam->SetTarget(transform());
            break;
        }
        return;
    }
    if (touch->Ended()) {
        touch = nullptr;
        if (blob) {
            blob->StopDrag();
            const engine::Vector2 v = blob->Velocity;
            if (std::sqrt(v.x * v.x + v.y * v.y) > 0.2f)
                AudioManager::Play("elementThrown", 0.8f + 0.4f * engine::Random::value(), 1.5f);
        }
        return;
    }
    touch->Used = true;
}

void BlobDrag::Update() {
    if (touch) {
        touch->Used = true;
        const engine::Vector3 p = touch->ScreenPositionAtDepthOnPlane(0.0f);
        if (blob) blob->MouseTarget = engine::Vector2(p.x, p.y);
    } else {
        Draging = false;
    }
    LastDontExpandArea = DontExpandArea;
    DontExpandArea = false;
}

void RegisterBlobDrag() { engine::TypeRegistry::Register<BlobDrag>(); }

} // namespace Zintra

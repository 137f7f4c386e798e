// The frost plate, the floor's frost and the ice shatter's entry points.
#include "games/elements_lab/tools/Frost.h"

#include "games/elements_lab/kit/Ease.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

namespace Zintra {

namespace {

// Gives null when the object has no renderer. Both Start methods keep the result as it is, and the
// frost updates test it before each write.
engine::Ref<engine::Material> FrostOwnMaterial(engine::Component& c) {
    auto rend = c.GetComponent<engine::Renderer>();
    return rend ? rend->material() : nullptr;
}

} // namespace

// The clamp comes before the scaling, so at a cold of 1 the ease gets 1.12 for x and 1.08 for z,
// and the frost shader clamps the mask again. At a cold of 0.8 the inputs are 0.8 and 0.84, while
// y has been full since a cold of 0.25.
engine::Vector4 Frost::MaskFor(float cold) {
    return {Ease::QuadEaseIn(std::clamp(cold - 0.3f, 0.0f, 1.0f) * 1.6f, 0.0f, 1.0f, 1.0f),
            std::clamp(4.0f * cold, 0.0f, 1.0f),
            Ease::QuadEaseIn(std::clamp(cold - 0.1f, 0.0f, 1.0f) * 1.2f, 0.0f, 1.0f, 1.0f), 1.0f};
}

void Frost::Start() { mat = FrostOwnMaterial(*this); }

void Frost::UpdateFrost(float cold) {
    if (mat) mat->SetVector("_Mask", MaskFor(cold));
}

void FrezzFloor::Start() { mat = FrostOwnMaterial(*this); }

void FrezzFloor::UpdateFrost(float cold) {
    // A cold of 1 gives 0.8, so the floor keeps some of its own colour.
    if (mat) mat->SetFloat("_Progress", 0.8f * cold);
}

void FreezeSnap::PlayIceShatterFlash() { PlayChild(kFlash); }
void FreezeSnap::PlayIceShatterStart() { PlayChild(kStart); }

void FreezeSnap::PlayChild(const char* name) {
    auto child = transform()->Find(name);
    auto ps = child ? child->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
    // Covers both a missing child and a child with no particle system, so the effect goes on
    // without that part.
    if (!ps) {
        engine::Debug::LogWarning(std::string("[Freezer] No particle system \"") + name + "\" under the ice effect");
        return;
    }
    ps->Play();
}

void RegisterFrost() {
    engine::TypeRegistry::Register<Frost>();
    engine::TypeRegistry::Register<FrezzFloor>();
    engine::TypeRegistry::Register<FreezeSnap>();
}

} // namespace Zintra

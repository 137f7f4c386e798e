// A mini's body, shapes and drag over the shared physics components and entries.
#include "games/elements_lab/audio_and_effects/MiniBlobPhysics.h"

#include "games/elements_lab/physics/ToyDrag.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/Box2DApi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zintra {

namespace {

// Turns a mini's body, shape and drag components into the calls of MiniBlobBody.
// BindMiniBlobPhysics wires the drag events, then fills in functions that lock their weak
// references when called; those that reach Box2D fetch the native handle at that moment. While
// there is no native body, the setters do nothing and the getters give neutral values: zero
// velocity, angle and spin, and a mass of 1.
B2Handle MiniNativeBody(const engine::WeakRef<GamesKit::B2DBody>& body) {
    auto b = body.Lock();
    return b ? b->body : nullptr;
}

} // namespace

MiniBlobBody BindMiniBlobPhysics(MiniBlob& mini) {
    MiniBlobBody out;
    auto go = mini.gameObject();
    if (!go) return out;
    // Bound before the body is looked for, so a mini without a body still gets its drag events.
    if (auto drag = go->GetComponent<ToyDrag>()) {
        // Weak, because the handlers stay in the drag's events and may be called after the mini is
        // gone.
        engine::WeakRef<MiniBlob> weak(go->GetComponent<MiniBlob>());
        drag->OnToyDrag.Add([weak](ToyDrag&) {
            if (auto m = weak.Lock()) m->OnDragStart();
        });
        drag->OnToyStopDrag.Add([weak](ToyDrag&) {
            if (auto m = weak.Lock()) m->OnDragEnd();
        });
    }
    auto bodyComponent = go->GetComponent<GamesKit::B2DBody>();
    // The functions stay empty here, which MiniBlob tests for before each call.
    if (!bodyComponent) return out;
    engine::WeakRef<GamesKit::B2DBody> body(bodyComponent);
    engine::WeakRef<engine::GameObject> object(go);
    out.startAndEnable = [body] {
        if (auto b = body.Lock()) {
            // Setup sets the velocity right after this call, so a body not yet started is started
            // now.
            if (!b->Started()) b->Start();
            b->SetBodyActive(true);
        }
    };
    out.velocity = [body] {
        B2Vec2 v{0.0f, 0.0f};
        if (auto h = MiniNativeBody(body)) GamesKit::Box2DApi::GetLinearVelocity(h, &v);
        return engine::Vector2(v.x, v.y);
    };
    out.setVelocity = [body](engine::Vector2 v) {
        if (auto h = MiniNativeBody(body)) GamesKit::Box2DApi::SetLinearVelocity(h, B2Vec2{v.x, v.y});
    };
    out.applyImpulse = [body, object](engine::Vector2 impulse) {
        auto h = MiniNativeBody(body);
        auto o = object.Lock();
        if (!h || !o) return;
        const auto p = o->transform()->position();
        // The impulse acts at the object's position; in Box2D, one applied off the centre of mass
        // would also turn the body.
        GamesKit::Box2DApi::ApplyLinearImpulse(h, B2Vec2{impulse.x, impulse.y}, B2Vec2{p.x, p.y});
    };
    out.mass = [body] {
        auto h = MiniNativeBody(body);
        return h ? GamesKit::Box2DApi::GetMass(h) : 1.0f;
    };
    out.angle = [body] {
        auto h = MiniNativeBody(body);
        return h ? GamesKit::Box2DApi::GetAngle(h) : 0.0f;
    };
    out.angularVelocity = [body] {
        auto h = MiniNativeBody(body);
        return h ? GamesKit::Box2DApi::GetAngularVelocity(h) : 0.0f;
    };
    out.setAngularVelocity = [body](float w) {
        if (auto h = MiniNativeBody(body)) GamesKit::Box2DApi::SetAngularVelocity(h, w);
    };
    out.setGravityScale = [body](float g) {
        if (auto h = MiniNativeBody(body)) GamesKit::Box2DApi::SetGravityScale(h, g);
    };
    out.destroy = [body, object] {
        auto o = object.Lock();
        if (!o) return;
        // The shapes and the drag are destroyed before the body they work on.
        for (auto& shape : o->GetComponents<GamesKit::B2DShape>()) engine::Object::Destroy(shape);
        if (auto drag = o->GetComponent<ToyDrag>()) engine::Object::Destroy(drag);
        if (auto b = body.Lock()) engine::Object::Destroy(b);
    };
    return out;
}

} // namespace Zintra

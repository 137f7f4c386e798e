// The effects' creature calls bound to the lab's own classes: the creature controller (its status,
// description, events and calls), its drag and gas cloud, the sound player, the face and voice, the
// lab camera and the touch dispatcher. Without a controller the status is the kept one.
#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "games/elements_lab/audio_and_effects/BlobSplatController.h"
#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/creature/BlobGasController.h"
#include "games/elements_lab/creature/BlobStatusData.h"
#include "games/elements_lab/creature/BlobVoice.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/kit/STTouch.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

#include <map>

namespace Zintra {

namespace {

// Fills the table of creature calls with lambdas that look their target up at the moment of the
// call, so the table outlives any one controller, camera or face. Reads and writes of status go to
// the live controller's data or else to the saved data. Subscriptions wrap the caller's handler,
// add it to an event and file it in a map under a new token, touch ones in one map and creature
// ones in another. UnsubscribeToken looks in both and takes the handler off again. Event owners
// are held weakly, so a subscription does not keep them alive.
struct TouchSubscription {
    engine::WeakRef<DedozaZazad> dispatcher;
    // Kept as a copy because OnTouch.Remove needs the handler that was added.
    engine::Event<const STTouchList&>::Handler handler;
};

// A subscription to one of the creature's events, undone by the token.
struct CreatureSubscription {
    // Carries the event's owner and the handler in its captures, so subscriptions to events of
    // different types fit in one map.
    std::function<void()> remove;
};

std::map<int, CreatureSubscription>& EffectCreatureSubscriptions() {
    static std::map<int, CreatureSubscription> subscriptions;
    return subscriptions;
}

std::map<int, TouchSubscription>& EffectTouchSubscriptions() {
    static std::map<int, TouchSubscription> subscriptions;
    return subscriptions;
}

// Counting starts at 1 because 0 means not subscribed. Both kinds of subscription draw from it,
// which is why UnsubscribeToken gets by with a bare int.
int& EffectNextToken() {
    static int next = 1;
    return next;
}

const bool kEffectBindingReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                                                "effects: touch subscriptions", [] {
                                                                    EffectTouchSubscriptions().clear();
                                                                    EffectNextToken() = 1;
                                                                });

// Joins the dispatcher's touch event and narrows it to held touches. Without a dispatcher it
// answers 0 and the handler is discarded; nothing here tries again later.
int SubscribeHeldTouches(HeldTouches handler) {
    auto dispatcher = DedozaZazad::Instance();
    if (!dispatcher) return 0;
    engine::Event<const STTouchList&>::Handler h([handler = std::move(handler)](const STTouchList& touches) {
        std::vector<engine::Vector3> held;
        for (const auto& t : touches) {
            // LabTouch can answer nothing for a touch, and such touches are skipped.
            auto lab = LabTouch(t);
            if (lab && lab->State == STTouchState::Hold)
                held.push_back(lab->ScreenPositionAtDepthOnPlane(0.0f, nullptr));
        }
        // The handler gets all held points of one event in a single call and is not called with an
        // empty list.
        if (!held.empty()) handler(held);
    });
    dispatcher->OnTouch.Add(h);
    const int token = EffectNextToken()++;
    EffectTouchSubscriptions()[token] = {engine::WeakRef<DedozaZazad>(dispatcher), h};
    return token;
}

// Looks among the creature subscriptions first, then among the touch ones. A token found in
// neither map changes nothing.
void UnsubscribeToken(int token) {
    auto& creatureSubs = EffectCreatureSubscriptions();
    if (auto it = creatureSubs.find(token); it != creatureSubs.end()) {
        // Called before the erase, which destroys the function together with the handler it
        // captured.
        if (it->second.remove) it->second.remove();
        creatureSubs.erase(it);
        return;
    }
    auto& subs = EffectTouchSubscriptions();
    auto it = subs.find(token);
    if (it == subs.end()) return;
    // If the dispatcher is gone, its event went with it and only the map entry is left to drop.
    if (auto d = it->second.dispatcher.Lock()) d->OnTouch.Remove(it->second.handler);
    subs.erase(it);
}

// Joins one of the controller's landing events; 0 without a controller.
int SubscribeCollision(bool heavy, CreatureCollision handler) {
    auto controller = BlobController::Instance();
    if (!controller) return 0;
    engine::Event<float, engine::Vector2, engine::Vector3>::Handler h(
        [handler = std::move(handler)](float strength, engine::Vector2 normal, engine::Vector3 pos) {
            handler(strength, normal, pos);
        });
    // Bound by reference, so that Add works on the controller's own event and not on a copy.
    auto& event = heavy ? controller->OnBlobHeavyCollision : controller->OnBlobNormalCollision;
    event.Add(h);
    engine::WeakRef<BlobController> weak(controller);
    const int token = EffectNextToken()++;
    // The event is picked again from the locked controller instead of keeping the reference above,
    // which would dangle once the controller is destroyed.
    EffectCreatureSubscriptions()[token] = {[weak, heavy, h] {
        if (auto c = weak.Lock()) (heavy ? c->OnBlobHeavyCollision : c->OnBlobNormalCollision).Remove(h);
    }};
    return token;
}

// With a controller its own drag is used, even when that is null; BlobDrag::Instance() is asked
// only without a controller.
int SubscribeGrab(CreatureGrab handler) {
    auto controller = BlobController::Instance();
    auto drag = controller ? controller->GetBlobDrag() : BlobDrag::Instance();
    if (!drag) return 0;
    engine::Event<engine::Vector3>::Handler h([handler = std::move(handler)](engine::Vector3 pos) { handler(pos); });
    drag->OnBlobTouch.Add(h);
    engine::WeakRef<BlobDrag> weak(drag);
    const int token = EffectNextToken()++;
    EffectCreatureSubscriptions()[token] = {[weak, h] {
        if (auto d = weak.Lock()) d->OnBlobTouch.Remove(h);
    }};
    return token;
}

// A controller whose StatusData is not set counts the same as no controller. The shared pointer
// leads to the data itself, so the setters in Bound change the saved status when there is no
// creature.
std::shared_ptr<BlobStatusData> CreatureStatus() {
    if (auto controller = BlobController::Instance(); controller && controller->StatusData)
        return controller->StatusData;
    return BlobController::savedStatusData();
}

engine::Ref<BlobDescription> CreatureDescription() {
    if (auto controller = BlobController::Instance(); controller && controller->MainDescription)
        return controller->MainDescription;
    return BlobController::savedMainDescription();
}

template <class F>
void WithController(F&& f) {
    if (auto controller = BlobController::Instance()) f(*controller);
}

} // namespace

// Builds a fresh table whose lambdas capture nothing, so Reset can call it at any time. They pass
// over a missing target in silence, except resume, which logs a warning.
EffectCreatureHooks EffectCreature::Bound() {
    EffectCreatureHooks h;
    h.exists = [] { return static_cast<bool>(BlobController::Instance()); };
    h.transform = []() -> engine::Ref<engine::Transform> {
        auto controller = BlobController::Instance();
        return controller ? controller->transform() : nullptr;
    };
    h.status = [] {
        EffectStatus out;
        if (auto s = CreatureStatus()) {
            out.hotness = s->Hotness;
            out.motion = s->Motion;
            out.coldness = s->Coldness;
            out.voltage = s->Voltage;
            out.effectVoltage = s->EffectVoltage;
            out.exploded = s->Exploded;
            out.frozen = s->Frozzen;
        }
        return out;
    };
    h.look = [] {
        EffectLook out;
        if (auto d = CreatureDescription()) {
            // Converted by number, so BLOB, MESH and GAS must keep the values 0, 1 and 2 in the
            // description's enum as well.
            out.shape = static_cast<EffectShape>(static_cast<int>(d->ShapeType));
            out.height = d->Height;
            out.meshScale = d->MeshScale;
            out.wet = d->Wet;
            out.gasColor = d->GasColor;
        }
        // The live controller's colour wins over the description's, unlike the fields above, which
        // come from the description alone.
        if (auto controller = BlobController::Instance()) out.blobColor = controller->BlobColor;
        else if (auto d = CreatureDescription()) out.blobColor = d->BlobColor;
        return out;
    };
    h.shadowWidth = [] {
        auto controller = BlobController::Instance();
        // The same 6 that EffectCreature::ShadowWidth answers for an empty entry.
        return controller ? controller->ShadowWidth : 6.0f;
    };
    h.isDragged = [] {
        auto controller = BlobController::Instance();
        return controller && controller->IsDragged();
    };
    h.setMotion = [](float v) {
        if (auto s = CreatureStatus()) s->Motion = v;
    };
    h.setVoltage = [](float v) {
        if (auto s = CreatureStatus()) s->Voltage = v;
    };
    h.setEffectVoltage = [](float v) {
        if (auto s = CreatureStatus()) s->EffectVoltage = v;
    };
    h.setExploded = [](bool v) {
        if (auto s = CreatureStatus()) s->Exploded = v;
    };
    h.freeze = [] { WithController([](BlobController& c) { c.Frezz(); }); };
    h.unfreeze = [] { WithController([](BlobController& c) { c.Unfrezz(); }); };
    h.suspend = [] { WithController([](BlobController& c) { c.Supend(); }); };
    // A suspended controller is inactive, so it is no longer the instance: the effects keep the one
    // they put away.
    h.resume = [](engine::Vector3 at, bool boom) {
        auto controller = BlobController::Instance();
        if (!controller) {
            // The loop does not stop at the first hit, so with several controllers the last one
            // found is taken.
            for (auto& c : engine::Object::FindObjectsOfType<BlobController>(true)) controller = c;
        }
        if (controller) controller->Resume(at, boom);
        else engine::Debug::LogWarning("[effects] no creature to bring back");
    };
    h.setSplatController = [](const engine::Ref<BlobSplatController>& splats) {
        engine::WeakRef<BlobSplatController> weak(splats);
        WithController([weak](BlobController& c) {
            // Replaces whatever callback the controller had. Only a weak reference is captured, so
            // the controller does not keep the splats alive.
            c.SplatController = [weak](const GamesKit::B2DCollisionData& data, float force) {
                // A splat controller that has spent its budget deactivates itself, and from then
                // on contacts stop at this test.
                if (auto s = weak.Lock(); s && s->isActiveAndEnabled()) s->OnCollsion(data, force);
            };
        });
    };
    h.setGasSnowness = [](float amount) {
        WithController([amount](BlobController& c) {
            if (auto gas = c.GasController()) gas->SetSnowness(amount);
        });
    };
    h.setGasStormyness = [](float amount) {
        WithController([amount](BlobController& c) {
            if (auto gas = c.GasController()) gas->SetStormyness(amount);
        });
    };
    h.onHeavyCollision = [](CreatureCollision c) { return SubscribeCollision(true, std::move(c)); };
    h.onNormalCollision = [](CreatureCollision c) { return SubscribeCollision(false, std::move(c)); };
    h.onGrab = SubscribeGrab;
    h.preload = [](const std::string& name) { AudioManager::PreLoad(name); };
    h.playOneShot = [](const std::string& name, float pitch, float volume) { AudioManager::Play(name, pitch, volume); };
    h.sayMiniName = [](float distance, float size) {
        if (auto voice = BlobVoice::Instance()) voice->SayMiniName(distance, size);
    };
    h.setTickling = [](bool tickling) {
        if (auto face = BlobFaceController::Instance()) face->DragIsTickeling = tickling;
    };
    h.onHeldTouches = SubscribeHeldTouches;
    h.unsubscribe = UnsubscribeToken;
    h.setCameraTarget = [](const engine::Ref<engine::Transform>& t) {
        if (auto camera = LabCamera::Instance()) camera->SetTarget(t);
    };
    h.cameraTarget = []() -> engine::Ref<engine::Transform> {
        auto camera = LabCamera::Instance();
        return camera ? camera->Target() : nullptr;
    };
    h.cameraPosition = [] {
        auto camera = LabCamera::Instance();
        return camera ? camera->transform()->position() : engine::Vector3(0.0f);
    };
    return h;
}

} // namespace Zintra

// The effects' creature calls bound to the lab's own classes: the sound player, the creature's face
// and voice, the lab camera and the touch dispatcher. The creature controller's status, events and
// calls join here when it lands; until then those entries answer as without a creature.
#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/creature/BlobVoice.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/kit/STTouch.h"

#include "engine/io/ProcessState.h"

#include <map>

namespace Zintra {

namespace {

struct TouchSubscription {
    engine::WeakRef<DedozaZazad> dispatcher;
    engine::Event<const STTouchList&>::Handler handler;
};

std::map<int, TouchSubscription>& EffectTouchSubscriptions() {
    static std::map<int, TouchSubscription> subscriptions;
    return subscriptions;
}

int& EffectNextToken() {
    static int next = 1;
    return next;
}

const bool kEffectBindingReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                                                "effects: touch subscriptions", [] {
                                                                    EffectTouchSubscriptions().clear();
                                                                    EffectNextToken() = 1;
                                                                });

int SubscribeHeldTouches(HeldTouches handler) {
    auto dispatcher = DedozaZazad::Instance();
    if (!dispatcher) return 0;
    engine::Event<const STTouchList&>::Handler h([handler = std::move(handler)](const STTouchList& touches) {
        std::vector<engine::Vector3> held;
        for (const auto& t : touches) {
            auto lab = LabTouch(t);
            if (lab && lab->State == STTouchState::Hold)
                held.push_back(lab->ScreenPositionAtDepthOnPlane(0.0f, nullptr));
        }
        if (!held.empty()) handler(held);
    });
    dispatcher->OnTouch.Add(h);
    const int token = EffectNextToken()++;
    EffectTouchSubscriptions()[token] = {engine::WeakRef<DedozaZazad>(dispatcher), h};
    return token;
}

void UnsubscribeToken(int token) {
    auto& subs = EffectTouchSubscriptions();
    auto it = subs.find(token);
    if (it == subs.end()) return;
    if (auto d = it->second.dispatcher.Lock()) d->OnTouch.Remove(it->second.handler);
    subs.erase(it);
}

} // namespace

EffectCreatureHooks EffectCreature::Bound() {
    EffectCreatureHooks h;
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

// The effects' table of creature calls: the installed one, or the one bound to the creature's
// classes; each call falls back to "no creature" when its entry is missing.
#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "games/elements_lab/base/Statics.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/io/ProcessState.h"

namespace Zintra {

namespace {

// Routes the effects' requests to whatever table of functions is in place. The table is a static
// made from Bound() at first use; Install swaps it whole and Reset rebuilds it. Queries test their
// entry and answer a default when it is empty, while commands go through CallIfSet and then do
// nothing. Event subscriptions hand back an int token, with 0 for none, which Unsubscribe later
// passes to the table. The calls fetch the table afresh, so a swap shows at the next call.
EffectCreatureHooks& EffectHooksTable() {
    static EffectCreatureHooks hooks = EffectCreature::Bound();
    return hooks;
}

// The bool is only there to make the registration run during static initialisation; the callback
// puts the bound table back when the Services stage is run.
const bool kEffectHooksReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                              "effects: the creature's calls",
                                                              [] { EffectHooksTable() = EffectCreature::Bound(); });

// An empty std::function throws std::bad_function_call when called, so the test is what makes a
// table with missing entries usable.
template <class F, class... Args>
void CallIfSet(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
}

} // namespace

// Nothing is merged with the old table: an entry left empty in hooks turns that call into its
// default, not into the earlier behaviour.
void EffectCreature::Install(EffectCreatureHooks hooks) { EffectHooksTable() = std::move(hooks); }

void EffectCreature::Reset() { EffectHooksTable() = Bound(); }

bool EffectCreature::Exists() {
    auto& h = EffectHooksTable();
    return h.exists && h.exists();
}

engine::Ref<engine::Transform> EffectCreature::Transform() {
    auto& h = EffectHooksTable();
    return h.transform ? h.transform() : nullptr;
}

// A missing creature and one standing at the origin give the same answer; Exists or Transform
// tells them apart.
engine::Vector3 EffectCreature::Position() {
    auto t = Transform();
    return t ? t->position() : engine::Vector3(0.0f);
}

EffectStatus EffectCreature::Status() {
    auto& h = EffectHooksTable();
    return h.status ? h.status() : EffectStatus{};
}

EffectLook EffectCreature::Look() {
    auto& h = EffectHooksTable();
    return h.look ? h.look() : EffectLook{};
}

float EffectCreature::ShadowWidth() {
    auto& h = EffectHooksTable();
    return h.shadowWidth ? h.shadowWidth() : 6.0f;
}

bool EffectCreature::IsDragged() {
    auto& h = EffectHooksTable();
    return h.isDragged && h.isDragged();
}

void EffectCreature::SetMotion(float value) { CallIfSet(EffectHooksTable().setMotion, value); }
void EffectCreature::SetVoltage(float value) { CallIfSet(EffectHooksTable().setVoltage, value); }
void EffectCreature::SetEffectVoltage(float value) { CallIfSet(EffectHooksTable().setEffectVoltage, value); }
void EffectCreature::SetExploded(bool value) { CallIfSet(EffectHooksTable().setExploded, value); }
void EffectCreature::Freeze() { CallIfSet(EffectHooksTable().freeze); }
void EffectCreature::Unfreeze() { CallIfSet(EffectHooksTable().unfreeze); }
void EffectCreature::Suspend() { CallIfSet(EffectHooksTable().suspend); }
void EffectCreature::Resume(engine::Vector3 position, bool boom) {
    CallIfSet(EffectHooksTable().resume, position, boom);
}
void EffectCreature::SetSplatController(const engine::Ref<BlobSplatController>& controller) {
    CallIfSet(EffectHooksTable().setSplatController, controller);
}
void EffectCreature::SetTickling(bool tickling) { CallIfSet(EffectHooksTable().setTickling, tickling); }
void EffectCreature::SetGasSnowness(float amount) { CallIfSet(EffectHooksTable().setGasSnowness, amount); }
void EffectCreature::SetGasStormyness(float amount) { CallIfSet(EffectHooksTable().setGasStormyness, amount); }
void EffectCreature::SayMiniName(float distance, float size) {
    CallIfSet(EffectHooksTable().sayMiniName, distance, size);
}

int EffectCreature::OnHeavyCollision(CreatureCollision handler) {
    auto& h = EffectHooksTable();
    return h.onHeavyCollision ? h.onHeavyCollision(std::move(handler)) : 0;
}

int EffectCreature::OnNormalCollision(CreatureCollision handler) {
    auto& h = EffectHooksTable();
    return h.onNormalCollision ? h.onNormalCollision(std::move(handler)) : 0;
}

int EffectCreature::OnGrab(CreatureGrab handler) {
    auto& h = EffectHooksTable();
    return h.onGrab ? h.onGrab(std::move(handler)) : 0;
}

int EffectCreature::OnHeldTouches(HeldTouches handler) {
    auto& h = EffectHooksTable();
    return h.onHeldTouches ? h.onHeldTouches(std::move(handler)) : 0;
}

// The token goes to the table installed now, so it has to be given back while the table that
// issued it is still in place. A 0 from a failed subscription can be passed in and is dropped.
void EffectCreature::Unsubscribe(int token) {
    if (token != 0) CallIfSet(EffectHooksTable().unsubscribe, token);
}

void EffectCreature::Preload(const std::string& name) { CallIfSet(EffectHooksTable().preload, name); }

void EffectCreature::PlayOneShot(const std::string& name, float pitch, float volume) {
    CallIfSet(EffectHooksTable().playOneShot, name, pitch, volume);
}

void EffectCreature::SetCameraTarget(const engine::Ref<engine::Transform>& target) {
    CallIfSet(EffectHooksTable().setCameraTarget, target);
}

engine::Ref<engine::Transform> EffectCreature::CameraTarget() {
    auto& h = EffectHooksTable();
    return h.cameraTarget ? h.cameraTarget() : nullptr;
}

engine::Vector3 EffectCreature::CameraPosition() {
    auto& h = EffectHooksTable();
    return h.cameraPosition ? h.cameraPosition() : engine::Vector3(0.0f);
}

void EffectCreature::AttachWithOffset(const engine::Ref<engine::Transform>& effect) {
    if (!effect) return;
    auto creature = Transform();
    // An effect authored at (0, 2, 0) with the creature at (5, 1, 0) lands at (5, 3, 0). The sum
    // is written back to the effect, so attaching the same one twice would add the creature's
    // place twice.
    effect->SetPosition(effect->position() + Position());
    if (creature) effect->SetParent(creature, true);
    else if (auto root = VumoNavigation::SceneObjectUtil::RootTransform()) effect->SetParent(root, true);
}

} // namespace Zintra

// Popup phases, the display timer and the pool's hand-out.
#include "games/nature/world/effects/Popup.h"

#include "games/nature/base/SimplyTween.h"
#include "games/nature/world/NatureController.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Nature {

using engine::Ref;
using engine::Vector3;

namespace {

// Guards the numbers callers and tweens hand in: a NaN or infinite value gives way to the
// fallback, so it can't reach the transform's scale or a timer's length.
float FiniteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

} // namespace

void Popup::Take() {
    // Runs its body once per popup. Begin and Update also call Take, so a popup can be handed out
    // before its own Start; without this guard that later Start would switch the renderer off
    // again and put state back to Idle in mid-show.
    if (trans) return;
    trans = transform();
    rend = GetComponent<engine::Renderer>();
    if (rend) {
        mat = rend->material();
        rend->SetEnabled(false);
    }
    mf = GetComponent<engine::MeshFilter>();
    // Kept so that Begin can put the popup's own mesh back when a use names none; otherwise the
    // mesh given to an earlier use would stay on.
    if (mf) orgMesh = mf->sharedMesh();
    state = State::Idle;
}

void Popup::Start() { Take(); }

float Popup::Scale() const { return trans ? trans->localScale().x : 0.0f; }

void Popup::SetScale(float s) {
    if (trans) trans->SetLocalScale(Vector3(std::isfinite(s) ? s : 0.0f));
}

void Popup::Begin(const Ref<engine::Transform>& follow, Vector3 p, float delay, float seconds, float scale,
                  const Ref<engine::Texture2D>& tex, const Ref<engine::Mesh>& mesh) {
    Take();
    // Has to change before the tween below copies it: every tween or timer compares its copy with
    // use, and this step makes all the older copies stale.
    ++use;
    if (rend) rend->SetEnabled(true);
    if (mat) mat->SetMainTexture(tex);
    offset = p;
    SetScale(0.0f);
    Follow = follow;
    Tex = tex;
    maxScale = FiniteOr(scale, 1.0f);
    // Despite its name, speed holds the seconds given to both tweens, the pop-in here and the
    // pop-out in StartPopOut. Negative or non-finite input becomes 0.
    speed = std::max(0.0f, FiniteOr(seconds, 0.0f));
    Showing = true;
    if (mf) mf->SetSharedMesh(mesh ? mesh : orgMesh);
    cancelFlag = false;
    state = State::Showing;
    fromScale = Scale();
    const unsigned mine = use;
    Ref<Popup> self = SelfRef<Popup>();
    // The use test comes first because state alone can't tell two uses apart: a leftover pop-in
    // step would find the new use in Showing as well and scale it.
    SimplyTween::Start([self, mine](float progress) { return self->use != mine || self->PopInUpdate(progress); }, speed,
                       PopInCurve, std::max(0.0f, FiniteOr(delay, 0.0f)));
}

void Popup::Pop(const Ref<engine::Transform>& follow, Vector3 p, float delay, float duration, float seconds,
                float scale, const Ref<engine::Texture2D>& tex, const Ref<engine::Mesh>& mesh) {
    Begin(follow, p, delay, seconds, scale, tex, mesh);
    poping = true;
    // The display time counts from the call, so the delay is added: delay 0.5 and duration 2 give
    // a length of 2.5 seconds, pop-in included.
    const float length = std::max(0.0f, FiniteOr(delay, 0.0f)) + std::max(0.0f, FiniteOr(duration, 0.0f));
    // poping must be set by now, since the timer reads it, and with a length of 0 it does so
    // before its first wait. Begin has already raised use, so the timer gets the current number.
    StartCoroutine(DisplayTimer(length, use));
}

void Popup::Show(const Ref<engine::Transform>& follow, Vector3 p, float delay, float seconds, float scale,
                 const Ref<engine::Texture2D>& tex, const Ref<engine::Mesh>& mesh) {
    Begin(follow, p, delay, seconds, scale, tex, mesh);
    poping = false;
}

bool Popup::PopInUpdate(float progress) {
    if (state != State::Showing) return true;
    // Begin leaves fromScale at 0, so with maxScale 2 a progress of 0.25 gives scale 0.5. Progress
    // outside 0 to 1 is clamped.
    SetScale(fromScale + engine::Mathf::Clamp01(FiniteOr(progress, 1.0f)) * (maxScale - fromScale));
    if (progress == 1.0f) {
        state = State::Idle;
        cancelFlag = false;
    }
    return false;
}

bool Popup::PopOutUpdate(float progress) {
    if (state != State::Hiding) return true;
    // Shrinks from the size held when the pop-out began, so a bubble cancelled half-grown doesn't
    // jump: from 2, a progress of 0.25 gives 1.5.
    SetScale(fromScale * (1.0f - engine::Mathf::Clamp01(FiniteOr(progress, 1.0f))));
    if (progress == 1.0f) {
        if (rend) rend->SetEnabled(false);
        // Follow stays set until the last step, so a shrinking bubble still moves with its target
        // and RemoveAll still finds it.
        Follow = nullptr;
        Showing = false;
        poping = false;
        state = State::Idle;
        cancelFlag = false;
    }
    return false;
}

void Popup::StartPopOut() {
    fromScale = Scale();
    // Hiding turns away the remaining pop-in steps and keeps Update from starting a second
    // pop-out.
    state = State::Hiding;
    const unsigned mine = use;
    Ref<Popup> self = SelfRef<Popup>();
    SimplyTween::Start([self, mine](float progress) { return self->use != mine || self->PopOutUpdate(progress); },
                       speed, PopOutCurve, 0.0f);
}

engine::Routine Popup::DisplayTimer(float length, unsigned mine) {
    float t = 0.0f;
    while (t < length) {
        co_await engine::WaitForEndOfFrame{};
        // Tested after each wait, before anything is touched: the popup may have been handed out
        // again in between, and cancelFlag would then belong to the newer use.
        if (use != mine) co_return;
        t += engine::Time::deltaTime();
        if (cancelFlag) {
            StartPopOut();
            co_return;
        }
    }
    // Time is up while the bubble is still scaling in (its pop-in is longer than its time): it
    // goes as soon as it is in, rather than staying over the animal.
    while (use == mine && poping && state == State::Showing) co_await engine::WaitForEndOfFrame{};
    if (use == mine && poping && state == State::Idle) {
        cancelFlag = true;
        StartPopOut();
    }
}

void Popup::Update() {
    Take();
    auto camera = engine::Camera::main();
    if (Follow) {
        trans->SetPosition(Follow->position() + offset);
        // Bubbles from Show are pushed along their forward axis, as the last LookAt left it, by
        // 1.5 units at a distance of 5 or more and less when nearer: at 2 units, 1.5 * 0.4 = 0.6.
        if (!poping && camera) {
            const float d = glm::length(camera->transform()->position() - trans->position());
            trans->SetPosition(trans->position() + trans->forward() * (1.5f * engine::Mathf::Clamp01(d / 5.0f)));
        }
    }
    if (camera) {
        const Vector3 eye = camera->transform()->position();
        // With the camera practically at the bubble there is no direction to look in, so the old
        // rotation stays.
        if (glm::length(eye - trans->position()) > 1e-4f) trans->LookAt(eye);
    }
    // Carries out Hide, Stop and RemoveAll for bubbles from Show; for timed ones DisplayTimer
    // reads the flag. Showing keeps a flag set on an unused popup from starting a pop-out.
    if (!poping && Showing && cancelFlag && state != State::Hiding) StartPopOut();
    auto* world = NatureController::Instance();
    if (world && world->ViewMode == NatureViewMode::OverView && rend && rend->enabled()) rend->SetEnabled(false);
}

void PopupPool::Start() {
    trans = transform();
    popups.clear();
    if (!PopupTemplate) {
        engine::Debug::LogWarning("[PopupPool] no popup template: no bubbles");
        return;
    }
    // A negative MaxPopups makes none and 250 makes 100. Copies without a Popup component are left
    // out, so popups can end up shorter than count.
    const int count = std::clamp(MaxPopups, 0, 100);
    for (int i = 0; i < count; ++i) {
        auto copy = VumoNavigation::SceneObjectUtil::Instantiate(PopupTemplate);
        if (!copy) continue;
        copy->SetActive(true);
        copy->transform()->SetParent(trans, false);
        if (auto popup = copy->GetComponent<Popup>()) popups.push_back(popup);
    }
}

Ref<Popup> PopupPool::GetPopup() {
    if (popups.empty()) return nullptr;
    // Takes the next in turn without asking whether it is in use: with 10 popups, the eleventh
    // request restarts the bubble of the first.
    popupI = (popupI + 1) % static_cast<int>(popups.size());
    return popups[static_cast<std::size_t>(popupI)];
}

void PopupPool::Pop(const Ref<engine::Transform>& follow, Vector3 pos, const Ref<engine::Texture2D>& tex, float delay,
                    float duration, float speed, float scale, const Ref<engine::Mesh>& model) {
    if (auto popup = GetPopup()) popup->Pop(follow, pos, delay, duration, speed, scale, tex, model);
}

Ref<Popup> PopupPool::Show(const Ref<engine::Transform>& follow, Vector3 pos, const Ref<engine::Texture2D>& tex,
                           float delay, float speed, float scale, const Ref<engine::Mesh>& model) {
    auto popup = GetPopup();
    if (popup) popup->Show(follow, pos, delay, speed, scale, tex, model);
    return popup;
}

bool PopupPool::RemoveAll(const Ref<engine::Transform>& follow) {
    bool found = false;
    // Unused popups have a null Follow, so a null follow must match nothing. Matches are only
    // flagged here and shrink away later.
    for (const auto& popup : popups)
        if (popup && follow && popup->Follow == follow) {
            popup->cancelFlag = true;
            found = true;
        }
    return found;
}

Ref<engine::Texture2D> PopupPool::Picture(const std::string& name) const {
    auto found = Pictures.find(name);
    return found == Pictures.end() ? nullptr : found->second;
}

// Showing is set from the hand-out until the pop-out ends, so a bubble still waiting out its delay
// or already shrinking counts too.
bool PopupPool::AnyShowsTexture(const Ref<engine::Texture2D>& tex) const {
    for (const auto& popup : popups)
        if (popup && popup->Showing && popup->Tex == tex) return true;
    return false;
}

} // namespace Feldra::Runtime::Nature

// PulldownChart: the chart's touches, its roll and its way into the periodic table
// (PulldownChart.h).
#include "games/elements_lab/lab/PulldownChart.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/base/TouchPriority.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/lab/ScreenHandle.h"
#include "games/elements_lab/progress/SceneSwitch.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Zintra {
namespace {

// Moves a hanging chart by easing its height towards yTarget each frame; touches and rolls steer
// it mainly by changing that target. OnTouch claims a finger and keeps it in touch, and Update
// follows it or, once it is gone, chooses between springing back and rolling down. isAutoDragging
// marks a roll in either direction and keeps new fingers from being held until it is cleared. The
// static flag here outlives any one chart, so it can tell the next one to start at the bottom;
// Start consumes it.
bool& ChartStartsPulledDown() {
    static bool pulledDown = false;
    return pulledDown;
}

// The constant exists for its initialiser, which registers the reset at load time, so a pending
// request to start pulled down does not survive a statics reset.
const bool kPulldownChartStaticsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "chart: starts pulled down",
                                   [] { ChartStartsPulledDown() = false; });

constexpr const char* kCurtainDown = "curtainDown";
constexpr const char* kCurtainUp = "curtainUp";

} // namespace

bool& PulldownChart::StartPulledDown() { return ChartStartsPulledDown(); }

void PulldownChart::Start() {
    mAudio = GetComponent<engine::AudioSource>();
    if (auto blob = BlobController::Instance()) blobTransform = blob->transform();
    if (auto st = DedozaZazad::Instance()) {
        m_Dispatcher = st;
        st->AddPriorityTouchDelegate(DedozaZazad::OnTouchDelegate(this, &PulldownChart::OnTouch),
                                     TouchPriority::PulldownChart);
    }
    const engine::Vector3 at = transform()->position();
    prevTouchPosition = at;
    yStart = yTarget = at.y;
    float size = 5.0f;
    if (OrthographicCamera) size = OrthographicCamera->orthographicSize();
    else engine::Debug::LogWarning("[Chart] The pull-down chart has no camera; it measures a view 10 high");
    // With an orthographic size of 5 and a rope of 3, the start line is 4.5, the force line -2.5
    // and the bottom -8.
    yPosStartAutoDragDown = kStartAutoDragDown * size;
    yPosForceAutoDragDown = kForceAutoDragDown * size;
    ropeLength = StageBottom ? at.y - StageBottom->position().y : 0.0f;
    yPosBottom = -size - ropeLength;
    // The chart is put at the bottom before DragUp sets the target to yStart, so Update finds the
    // target above it and takes the roll for an upward one. Clearing the flag limits this to one
    // chart.
    if (StartPulledDown()) {
        transform()->SetPosition({at.x, yPosBottom, at.z});
        DragUp();
        StartPulledDown() = false;
        AudioManager::Play(kCurtainUp, false);
    }
    AudioManager::PreLoad(kCurtainDown);
}

void PulldownChart::OnDestroy() {
    // Uses the dispatcher remembered from Start, so the delegate is taken off the same one it was
    // added to.
    if (m_Dispatcher)
        m_Dispatcher->RemovePriorityTouchDelegate(DedozaZazad::OnTouchDelegate(this, &PulldownChart::OnTouch));
    m_Dispatcher = nullptr;
}

// Sets only the target; the travel is Update's easing, which also ends the roll.
void PulldownChart::DragUp() {
    isAutoDragging = true;
    yTarget = yStart;
    if (ScreenHandle) ScreenHandle->GiveBumb();
}

void PulldownChart::DragDown() {
    // A call during a roll changes the target but does not start the curtain sound again.
    if (!isAutoDragging) {
        AudioManager::Play(kCurtainDown, false);
        RoomAmbience::SetPlaying(false);
    }
    isAutoDragging = true;
    // The easing only nears its target, so aiming 0.1 lower makes the chart really cross
    // yPosBottom, the height at which Update leaves the scene.
    yTarget = yPosBottom - 0.1f;
    if (ScreenHandle) ScreenHandle->GiveBumb();
}

engine::Vector3 PulldownChart::WorldPoint(const GamesKit::Zuduze::STTouch& t) const {
    engine::Vector3 w{t.Position.x, t.Position.y, 0.0f};
    if (OrthographicCamera) w = OrthographicCamera->ScreenToWorldPoint({t.Position.x, t.Position.y, 0.0f});
    w.z = transform()->position().z;
    return w;
}

// With no finger held, this looks for the first fresh press in the enlarged box that nobody has
// used; with one held, it either lets go on release or marks the touch used again for this frame.
void PulldownChart::OnTouch(const STTouchList& touches) {
    if (!gameObject()->activeInHierarchy() || !InteractionEnabled) return;
    if (!touch) {
        if (!Collider) return;
        engine::Bounds area = Collider->bounds();
        area.extents *= kGrabGrowth;
        for (const auto& t : touches) {
            if (!t || t->State != STTouchState::Press || t->Used) continue;
            if (!area.Contains(WorldPoint(*t))) continue;
            t->Used = true;
            Offer(t);
            break;
        }
        return;
    }
    if (touch->State == STTouchState::Release) Release();
    else touch->Used = true;
}

void PulldownChart::Offer(const GamesKit::Zuduze::STTouchRef& t) {
    if (isAutoDragging) return;
    touch = t;
    t->Used = true;
    // Update moves the target by differences from this point, so grabbing the chart off its centre
    // does not make it jump.
    prevTouchPosition = WorldPoint(*t);
}

void PulldownChart::Release() {
    touch = nullptr;
    if (!isAutoDragging) yTarget = yStart;
    // The flag is still false if Update never saw the chart more than kMoved from rest while it
    // was held, which counts as a tap.
    if (!hasDraggedFromStartPosition) DragDown();
    hasDraggedFromStartPosition = false;
}

void PulldownChart::Update() {
    const float dt = engine::Time::deltaTime();
    if (ScreenHandle) ScreenHandle->SetIsKinematic(false);
    engine::Vector3 at = transform()->position();
    if (isAutoDragging) {
        // The direction of a roll is not stored: a target below the chart means down, otherwise
        // up.
        if (yTarget < at.y) {
            if (at.y <= yPosBottom) {
                // m_Left lets the navigation request go out once, although this branch can run for
                // many frames. While the navigator is busy, the return below also skips sound and
                // easing, so the chart holds still.
                if (!m_Left) {
                    m_Left = true;
                    SceneSwitch::SkipNextFadeIn() = true;
                    SceneSwitch::NavigateThroughBuffer(SceneSwitch::kBufferScene1, kTarget);
                }
                auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
                if (navigator && navigator->IsBusy()) return;
                SceneSwitch::SkipNextFadeIn() = true;
            }
        } else if (at.y > yPosStartAutoDragDown) {
            // An upward roll ends above the start line, not at rest. Ending it lower could let the
            // free-chart branch below send the chart straight down again.
            isAutoDragging = false;
        }
    } else if (touch) {
        const engine::Vector3 w = WorldPoint(*touch);
        const float moved = w.y - prevTouchPosition.y;
        const float size = OrthographicCamera ? OrthographicCamera->orthographicSize() : 5.0f;
        // Upward moves always count, downward ones only with the finger below size - ropeLength:
        // with 5 and 3, below a height of 2.
        if (moved >= 0.0f || w.y < size - ropeLength) yTarget += moved;
        if (ScreenHandle) ScreenHandle->Drag(w);
        prevTouchPosition = w;
        lastDragWasDown = yTarget < at.y;
        if (std::fabs(at.y - yStart) > kMoved) hasDraggedFromStartPosition = true;
    } else {
        // With a size of 5, a chart let go at 4 rolls down if the last drag was downward and
        // springs back if it was upward; at -2.5 or lower it rolls down either way.
        if (at.y <= yPosForceAutoDragDown || (at.y <= yPosStartAutoDragDown && lastDragWasDown)) {
            DragDown();
        } else {
            const bool blobHigh = blobTransform && blobTransform->position().y > kBlobHigh;
            yTarget = blobHigh ? yStart + kLiftForBlob : yStart;
        }
    }
    Sound(dt, at.y);
    // At dragSpeed 4 a frame of 0.02 s closes 8 % of the gap; the clamp makes a frame over 0.25 s
    // land on the target instead of passing it.
    at.y += (yTarget - at.y) * std::clamp(dt * dragSpeed, 0.0f, 1.0f);
    transform()->SetPosition(at);
}

// The volume follows the gap still to close, so 0.55 gives 0.5, and a gap of 0.05 or less stops
// the sound. Without a finger it also needs the chart more than 0.1 below rest, which keeps the
// small lift for the creature silent. During a roll the sound fades by 1 per second.
void PulldownChart::Sound(float dt, float y) {
    if (!mAudio) return;
    if (isAutoDragging) {
        if (mAudio->isPlaying()) mAudio->SetVolume(std::max(0.0f, mAudio->volume() - dt));
        return;
    }
    const float d = std::fabs(yTarget - y);
    if (d > kMoved && (y < yStart - 0.1f || touch)) {
        if (!mAudio->isPlaying()) mAudio->Play();
        mAudio->SetVolume(std::clamp(d - kMoved, 0.0f, 1.0f));
    } else if (mAudio->isPlaying()) {
        mAudio->Stop();
    }
}

} // namespace Zintra

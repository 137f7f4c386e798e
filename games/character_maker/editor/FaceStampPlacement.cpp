// The face part's gestures in the editor: taking it up, following the finger, the drop on the
// head or the fall away, and its removal.
#include "games/character_maker/editor/FaceStampPlacement.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/editor/CharacterFiles.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/kit/ArtTemplates.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "framework/core/Easing/Sine.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace Dolbo {
namespace {

// Makes face parts from templates and carries them through a gesture, from pick-up to drop. Taking
// a part up removes it from the FaceStamps list; FollowFinger then moves the finger point and
// remembers the first layer hit, and DragEnded tests that layer once more to choose between
// MoveToTop and FallAway. The gesture's state lives in the FaceStampPaint on the same object,
// which Awake must have found first. The editor is reached through the process-wide FacePartEditor
// hooks, which may be unset.
const bool kFacePartEditorReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                                 "editor: the face parts' editor hooks",
                                                                 [] { FacePartEditor::Get() = FacePartEditor{}; });

// The face-part templates loaded so far, kept from one visit to the next: loading one (its small
// atlas with it) takes more than a frame's time, and a returning child's saved face parts need the
// same few again as the editor starts. Bounded: a head holds at most kMaxFacePartEntries parts.
std::unordered_map<std::string, engine::Ref<engine::GameObject>>& KeptTemplates() {
    static std::unordered_map<std::string, engine::Ref<engine::GameObject>> kept;
    return kept;
}

const bool kKeptTemplatesReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Assets, "editor: the face-part templates kept", [] { KeptTemplates().clear(); });

// An unset hook counts as no editor, so clips stay silent until the hooks are connected.
bool EditorPresent() {
    const auto& editor = FacePartEditor::Get();
    return editor.present ? editor.present() : false;
}

void RefreshLimit(const std::string& kind) {
    if (const auto& refresh = FacePartEditor::Get().refreshLimit) refresh(kind);
}

void PlayEditorClip(const char* clip) {
    if (!EditorPresent()) return;
    if (const auto& play = FacePartEditor::Get().playClip) play(clip);
}

void SetInput(bool enabled) {
    if (const auto& set = FacePartEditor::Get().setInputEnabled) set(enabled);
}

// The hook wins when it is set; otherwise the mask follows the global game state. BandApplies
// chooses in the same way.
int ZoomMask() {
    const auto& editor = FacePartEditor::Get();
    return editor.layerMask ? editor.layerMask() : HitMaskForState(Game::gameState);
}

bool BandApplies() {
    const auto& editor = FacePartEditor::Get();
    return editor.zoomedInHead ? editor.zoomedInHead() : Game::gameState == GameState::ZoomedInHead;
}

} // namespace

// The reset assigns a fresh value to this one object, so references to it stay valid while its
// hooks become empty.
FacePartEditor& FacePartEditor::Get() {
    static FacePartEditor editor;
    return editor;
}

engine::Ref<engine::GameObject> FaceStampPlacement::CreateFacePart(const std::string& name) {
    // The name becomes part of a resource path below, so anything that is no template name is
    // turned away first.
    if (!CharacterFiles::IsTemplateName(name)) return nullptr;
    auto& kept = KeptTemplates();
    engine::Ref<engine::GameObject> original;
    // A kept template may have been destroyed in the meantime; it then counts as absent and is
    // loaded again.
    if (auto it = kept.find(name); it != kept.end() && it->second && !it->second->IsDestroyed()) original = it->second;
    if (!original) {
        const std::string path = std::string(kFacePartTemplatesFolder) + "/" + name + kTemplateExtension;
        if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path))
            if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::GameObject>(reference))
                original = request->assetAs<engine::GameObject>();
        if (!original) {
            engine::Debug::LogWarning("Face parts: no template " + name);
            return nullptr;
        }
        // A full map is emptied as a whole instead of dropping one entry. The template just loaded
        // is held by "original" and goes in afterwards.
        if (kept.size() >= static_cast<std::size_t>(CharacterFiles::kMaxFacePartEntries)) kept.clear();
        kept[name] = original;
    }
    auto part = VumoNavigation::SceneObjectUtil::Instantiate(original);
    if (!part) return nullptr;
    part->SetName(name);
    part->SetTag(FaceStampPaint::KindOfName(name));
    auto paint = part->AddComponent<FaceStampPaint>();
    paint->AttachToSprite();
    // The template's box is its sprite's, in the sprite's units: brought to the size the part is
    // shown at, so that the head's band and the pick-up see what the child sees.
    if (auto box = part->GetComponent<engine::BoxCollider>();
        box && box->size().y > 0.0f && paint->ShownHeight() > 0.0f) {
        // The height ratio scales width and height alike, so the box keeps its proportions; depth
        // is left as it is. A box 2 high on a part shown 0.05 high gives k = 0.025. The test above
        // keeps a zero height out of the division.
        const float k = paint->ShownHeight() / box->size().y;
        box->SetSize(box->size() * engine::Vector3(k, k, 1.0f));
        box->SetCenter(box->center() * engine::Vector3(k, k, 1.0f));
    }
    // Added after FaceStampPaint because Awake looks that component up on the same object; without
    // it no hooks are set and the gestures return at once.
    part->AddComponent<FaceStampPlacement>();
    return part;
}

engine::Ref<engine::GameObject> FaceStampPlacement::StartFacePartDrag(const std::string& name, engine::Vector2 at) {
    auto part = CreateFacePart(name);
    if (!part) return nullptr;
    // CreateFacePart has just added both components, so neither lookup is tested. The part is set
    // up before the drag starts.
    part->GetComponent<FaceStampPaint>()->Setup();
    part->GetComponent<FaceStampPlacement>()->DragStarted(at);
    return part;
}

void FacePartEditor::Connect(const engine::Ref<UserInteraction>& controller) {
    // Weakly: the hooks outlive the editor's scene until the game's statics are reset.
    engine::WeakRef<UserInteraction> editor(controller);
    auto& hooks = Get();
    // The lock is tried at each call, so this turns false by itself once the controller is gone,
    // and PlayEditorClip then does nothing.
    hooks.present = [editor] { return static_cast<bool>(editor.Lock()); };
    hooks.refreshLimit = [editor](const std::string& kind) {
        if (auto c = editor.Lock()) c->CheckMaxFaceparts(kind);
    };
    hooks.refreshAllLimits = [editor] {
        if (auto c = editor.Lock()) c->CheckMaxFaceparts();
    };
    hooks.setInputEnabled = [editor](bool on) {
        auto c = editor.Lock();
        if (!c) return;
        if (on) c->EnableInput();
        else c->DisableInput();
    };
    hooks.playClip = [editor](const std::string& clip) {
        auto c = editor.Lock();
        if (!c) return;
        // Just these two names are known here; another clip name is ignored without a message.
        if (clip == "facepartTake2Clip") c->PlayClip(c->facepartTake2Clip);
        else if (clip == "facepartAwayClip") c->PlayClip(c->facepartAwayClip);
    };
    hooks.clearStampBackups = [editor] {
        if (auto c = editor.Lock()) c->ClearPreviousStampTextures();
    };
}

bool FaceStampPlacement::WithinBand(float y, float h, bool bandApplies) {
    if (h == 0.0f || !bandApplies) return true;
    // The whole part must fit, not just its centre. A part 0.05 high fits with its centre from
    // about 0.335 to 0.435; one higher than 0.15 fits nowhere in the band.
    return y + h / 2.0f <= maxYValueForState && y - h / 2.0f >= minYValueForState;
}

void FaceStampPlacement::Awake() {
    paint = gameObject()->GetComponent<FaceStampPaint>();
    if (!paint) return;
    // The band rule is looked up at each call, so a change of zoom takes effect while the part
    // exists.
    paint->hooks.withinRange = [](float y, float h) { return WithinBand(y, h, BandApplies()); };
    paint->hooks.remove = [this](VumoCharacters::FacePartDecal&) { RemoveFaceStamp(); };
}

void FaceStampPlacement::Start() {
    // A camera that is already set is kept. While there is none, FollowFinger and the drop test
    // cast no ray, and a released part counts as off the head.
    if (paint && !paint->selectedCamera) paint->selectedCamera = engine::Camera::main();
}

void FaceStampPlacement::BeginGesture() {
    // Freezes the pose once per gesture. Callers must set isDragging after this call, or the test
    // would return early and the pose would not be frozen.
    if (paint->isDragging || paint->isScaling || paint->isRotating) return;
    if (const auto& freeze = FacePartEditor::Get().freezePose) freeze();
}

void FaceStampPlacement::TakeUp() { paint->SetRenderQueue(FaceStamps::QueueForTakenPart()); }

void FaceStampPlacement::DragStarted(engine::Vector2 position) {
    // A second start during a drag is ignored, so the finger point and the layer found so far are
    // not reset.
    if (!paint || paint->isDragging) return;
    gameObject()->SetLayer(FaceStampPaint::kLooseLayer);
    paint->currentLayerMask = ZoomMask();
    // Layer 0 means that nothing has been hit yet; it makes FollowFinger search anew.
    paint->currentLayer = 0;
    paint->currentCollider = nullptr;
    // The offset is added once, at the start. Later movements are added to this shifted point, so
    // the distance to the finger stays the same.
    paint->fingerPosition = paint->previousPosition = position + engine::Vector2(0, paint->dragOffset);
    BeginGesture();
    paint->isDragging = true;
    // Taken up: off the list until it is dropped again, drawn above every part on the head.
    TakeUp();
    FaceStamps::Remove(*gameObject());
}

void FaceStampPlacement::LongPress(const TFLongPressEvent& e) {
    DragStarted(e.gesture.position);
    if (paint) paint->hasLooseDecal = false;
}

void FaceStampPlacement::FollowFinger(engine::Vector2 movement) {
    paint->previousPosition += movement;
    // Rays are cast until one hits a collider on a layer other than 0. That layer then stays for
    // the rest of the drag, and the drop is tested against it alone.
    if (paint->isDragging && paint->currentLayer == 0 && paint->selectedCamera) {
        engine::RaycastHit hit;
        const auto ray = paint->selectedCamera->ScreenPointToRay(engine::Vector3(paint->previousPosition, 0));
        if (engine::Physics::Raycast(ray, hit, 10.0f, paint->currentLayerMask) && hit.collider()) {
            paint->currentLayer = hit.collider()->gameObject()->layer();
            paint->currentCollider = hit.collider();
        }
    }
    paint->fingerPosition = paint->previousPosition;
}

void FaceStampPlacement::Drag(const TFDragEvent& e) {
    if (!paint) return;
    const engine::Gesture& g = e.gesture;
    // Read before the phases are handled, since the removal below and the drop both change the
    // list.
    const bool wasListed = FaceStamps::Contains(*gameObject());
    switch (g.phase) {
    case engine::GesturePhase::Started:
        if (!paint->isScaling && !paint->isRotating) {
            paint->previousPosition = g.position + engine::Vector2(0, paint->dragOffset);
            // A mask that DragStarted has already set is kept.
            if (paint->currentLayerMask == 0) paint->currentLayerMask = ZoomMask();
            BeginGesture();
            paint->isDragging = true;
        } else {
            paint->isDragging = false;
        }
        break;
    case engine::GesturePhase::Updated: FollowFinger(g.deltaPosition); break;
    // Every phase other than Started and Updated ends the drag here.
    default:
        paint->isDragging = false;
        paint->fingerPosition = paint->previousPosition;
        break;
    }
    // This must stand between the two switches. TakeUp then sees the list without this part, and a
    // drop in DragEnded can put it back; removing it later would undo that drop.
    if (wasListed) {
        // Marks a part that was already on the head, so that dropping it again brings no new
        // reaction.
        paint->draggingOldFaceStamp = true;
        FaceStamps::Remove(*gameObject());
    }
    switch (g.phase) {
    case engine::GesturePhase::Started:
        TakeUp();
        PlayEditorClip("facepartTake2Clip");
        break;
    case engine::GesturePhase::Updated: paint->hasLooseDecal = true; break;
    default:
        paint->isDragging = false;
        DragEnded();
        break;
    }
}

void FaceStampPlacement::Pinch(const TFPinchEvent& e) {
    if (!paint || e.gesture.phase != engine::GesturePhase::Ended) return;
    // Cleared first, because DragEnded returns early while the part counts as scaling. Twist does
    // the same with isRotating.
    paint->isScaling = false;
    DragEnded();
}

void FaceStampPlacement::Twist(const TFTwistEvent& e) {
    if (!paint || e.gesture.phase != engine::GesturePhase::Ended) return;
    paint->isRotating = false;
    DragEnded();
}

void FaceStampPlacement::GestureEnded() {
    if (!paint) return;
    // Clears the flags without deciding a drop; that is left to DragEnded.
    paint->isDragging = paint->isScaling = paint->isRotating = false;
}

void FaceStampPlacement::DragEnded() {
    if (!paint || paint->isScaling || paint->isRotating) return;
    paint->isDragging = false;
    CheckIfDecalIsLoose();
    // The drop test reads the finger point and draggingOldFaceStamp, so both are reset after it.
    // The kNoFinger mark makes a further DragEnded, such as one from Pinch or Twist, leave the
    // part where it is.
    paint->fingerPosition = engine::Vector2(FaceStampPaint::kNoFinger, FaceStampPaint::kNoFinger);
    paint->draggingOldFaceStamp = false;
}

void FaceStampPlacement::CheckIfDecalIsLoose() {
    if (paint->fingerPosition == engine::Vector2(FaceStampPaint::kNoFinger, FaceStampPaint::kNoFinger)) return;
    engine::RaycastHit hit;
    bool onPart = false;
    if (paint->currentLayer != 0 && paint->selectedCamera) {
        const auto ray = paint->selectedCamera->ScreenPointToRay(engine::Vector3(paint->fingerPosition, 0));
        // The mask holds only the layer remembered during the drag, so colliders on other layers
        // cannot block the ray. A hit outside the allowed range still counts as a miss.
        onPart = engine::Physics::Raycast(ray, hit, 10.0f, 1 << paint->currentLayer) && paint->isWithinRange;
    }
    const std::string kind = gameObject()->tag();
    if (onPart) {
        paint->hasLooseDecal = true;
        if (hit.collider()) Game::editedBodyPart = hit.collider()->gameObject()->name();
        // A nose is placed without a reaction.
        const bool reacts = kind == "Eye" || kind == "Mouth" || kind == "Eyebrow";
        if (reacts && !paint->draggingOldFaceStamp)
            if (const auto& react = FacePartEditor::Get().playFaceReaction) react(kind);
        FaceStamps::MoveToTop(gameObject());
    } else {
        gameObject()->SetLayer(FaceStampPaint::kLooseLayer);
        paint->hasLooseDecal = false;
        // The part leaves the list before the fall begins, so it is no longer counted among the
        // parts on the head while it drops.
        FaceStamps::Remove(*gameObject());
        paint->isAnimating = true;
        // Input stays off until FallAway turns it on again at its end, so each way out of that
        // routine has to do so.
        SetInput(false);
        StartCoroutine(FallAway());
    }
    // Comes after the list has changed in either branch, so the refresh sees the outcome of the
    // drop.
    RefreshLimit(FaceStampPaint::KindOfName(gameObject()->name()));
}

engine::Routine FaceStampPlacement::FallAway() {
    const engine::Ref<engine::Transform> t = transform();
    const engine::Vector3 start = t->position();
    const engine::Vector3 top = start + engine::Vector3(0, 0.01f, 0);
    const engine::Vector3 bottom = start - engine::Vector3(0, 0.3f, 0);
    bool awayPlayed = false;
    float elapsed = 0.0f;
    // A hop of 0.01 in 0.15 s, then the fall to 0.3 below the start in 0.4 s; the sound at 0.2 s.
    while (elapsed < 0.55f) {
        elapsed += engine::Time::deltaTime();
        // The flag lets the sound play once, in the first frame at or past 0.2 s.
        if (!awayPlayed && elapsed >= 0.2f) {
            awayPlayed = true;
            PlayEditorClip("facepartAwayClip");
        }
        if (elapsed < 0.15f) t->SetPosition(VumoEasing::Sine::EaseInOut(start, top, elapsed / 0.15f));
        else t->SetPosition(VumoEasing::Sine::EaseIn(top, bottom, std::min(1.0f, (elapsed - 0.15f) / 0.4f)));
        co_await engine::NextFrame();
    }
    if (!awayPlayed) PlayEditorClip("facepartAwayClip");
    // The flags are cleared before input returns, so a new gesture does not meet a part still
    // marked as animating.
    AnimationFinished();
    SetInput(true);
}

// Only clears flags. The object itself is destroyed in RemoveFaceStamp, which the paint's remove
// hook calls.
void FaceStampPlacement::AnimationFinished() {
    if (!paint) return;
    paint->isAnimating = false;
    paint->hasLooseDecal = false;
    paint->isDragging = false;
}

void FaceStampPlacement::RemoveFaceStamp() {
    FaceStamps::Remove(*gameObject());
    // The tag goes before the limit is refreshed, so the part no longer carries its kind. The kind
    // for the refresh comes from the name, which is unchanged.
    gameObject()->SetTag("Untagged");
    RefreshLimit(FaceStampPaint::KindOfName(gameObject()->name()));
    if (paint) paint->ClearMesh();
    // Destroys the object this component sits on, so no member may be used after this line. Unused
    // assets are unloaded last, when the part no longer holds its own.
    engine::Object::DestroyImmediate(gameObject());
    engine::Resources::UnloadUnusedAssets();
}

void RegisterFaceStampPlacement() {
    using engine::MessageTable;
    engine::TypeRegistry::Register<FaceStampPlacement>();
    // Handlers are bound to messages by these strings, so renaming a method leaves its message
    // name as it was. A handler's argument type is part of its registration.
    MessageTable::Register<FaceStampPlacement, engine::Vector2>("DragStarted", &FaceStampPlacement::DragStarted);
    MessageTable::Register<FaceStampPlacement, const TFLongPressEvent&>("LongPress", &FaceStampPlacement::LongPress);
    MessageTable::Register<FaceStampPlacement, const TFDragEvent&>("Drag", &FaceStampPlacement::Drag);
    MessageTable::Register<FaceStampPlacement, const TFPinchEvent&>("Pinch", &FaceStampPlacement::Pinch);
    MessageTable::Register<FaceStampPlacement, const TFTwistEvent&>("Twist", &FaceStampPlacement::Twist);
    MessageTable::Register<FaceStampPlacement>("GestureEnded", &FaceStampPlacement::GestureEnded);
    MessageTable::Register<FaceStampPlacement>("DragEnded", &FaceStampPlacement::DragEnded);
    MessageTable::Register<FaceStampPlacement>("RemoveFaceStamp", &FaceStampPlacement::RemoveFaceStamp);
    MessageTable::Register<FaceStampPlacement>("AnimationFinished", &FaceStampPlacement::AnimationFinished);
}

} // namespace Dolbo

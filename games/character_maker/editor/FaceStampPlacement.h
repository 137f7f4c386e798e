// FaceStampPlacement: the face part's gestures in the editor, on the same object as its
// FaceStampPaint. A part is dragged from the face-part menu (DragStarted) or picked up from the
// head ("LongPress", "Drag"); released on the head within its band it stays and goes on top of the
// list (FaceStamps); released elsewhere it hops, falls away and is removed. Face parts are neither
// scaled nor turned: "Pinch" and "Twist" only end the drop.
//
// What it asks of the editor (limits, sounds, input, the character's reaction) goes through
// FacePartEditor, which the scenes fill from the editor controller; unset hooks do nothing.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/editor/TFEvents.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Dolbo {

class FaceStampPaint;
class UserInteraction;

// The editor's side of the face parts, process-wide (reset with the game's statics).
struct GAMES_CHARACTER_MAKER_API FacePartEditor {
    // Refreshes the limit of one kind ("Eye", "Eyebrow", "Nose", "Mouth") or of all four.
    std::function<void(const std::string& kind)> refreshLimit;
    std::function<void()> refreshAllLimits;
    // The editor exists (not in the start menu): sounds and limits apply.
    std::function<bool()> present;
    std::function<void(bool)> setInputEnabled;
    // "facepartTake2Clip", "facepartAwayClip".
    std::function<void(const std::string& clip)> playClip;
    // The zoom state's hit mask, and whether it is the zoomed head (the band applies there only);
    // unset: from Game::gameState.
    std::function<int()> layerMask;
    std::function<bool()> zoomedInHead;
    // The character's reaction to a new eye, eyebrow or mouth (PlayFaceReaction with the tag), and
    // its freeze in the zoomed part's pose while a part is held.
    std::function<void(const std::string& tag)> playFaceReaction;
    std::function<void()> freezePose;
    // The editor's two stamp-layer backups cleared to transparent (the clear).
    std::function<void()> clearStampBackups;

    static FacePartEditor& Get();
    // Fills the hooks the editor controller answers: its limits, input, sounds and stamp backups
    // (the reaction and the pose freeze are the animation director's).
    static void Connect(const engine::Ref<UserInteraction>& editor);
};

class GAMES_CHARACTER_MAKER_API FaceStampPlacement : public engine::Component {
public:
    // A face part ready to place: an instance of the template of that name from the game's asset
    // map, named after it and tagged with its kind, its sprite shown through the surface mesh
    // (FaceStampPaint) and its gestures answered here. Null for a name that is no template name or
    // leads to no template (logged).
    static engine::Ref<engine::GameObject> CreateFacePart(const std::string& name);
    // What the face-part menu does with a part pulled out: made, set up and held under the finger.
    static engine::Ref<engine::GameObject> StartFacePartDrag(const std::string& name, engine::Vector2 at);

    // The placement band on the zoomed head, in world height.
    static constexpr float minYValueForState = 0.31f;
    static constexpr float maxYValueForState = 0.46f;
    // The band test: a part h high whose centre lies at y fits when h is 0 or no band applies.
    static bool WithinBand(float y, float h, bool bandApplies);

    void Awake() override;
    void Start() override;

    // The menu's start of a drag at a screen position (pixels from the lower left).
    void DragStarted(engine::Vector2 position);
    void LongPress(const TFLongPressEvent& e);
    void Drag(const TFDragEvent& e);
    void Pinch(const TFPinchEvent& e);
    void Twist(const TFTwistEvent& e);
    void GestureEnded();
    void DragEnded();
    // Decides the drop: on the head within the band it stays (on top), else it falls away.
    void CheckIfDecalIsLoose();
    // Takes the part out of the list and the limits and destroys it.
    void RemoveFaceStamp();
    void AnimationFinished();

    engine::Ref<FaceStampPaint> paint;

private:
    void TakeUp();
    void BeginGesture();
    void FollowFinger(engine::Vector2 movement);
    engine::Routine FallAway();
};

GAMES_CHARACTER_MAKER_API void RegisterFaceStampPlacement();

} // namespace Dolbo

// The stretch man: he rolls on a ball, leaning into his motion, and stretches his head up on a
// scissor lift to almost 4 units, never closer than 2 below the lowest block over his column. The
// action button creates a block of the paint colour on his head and leaves it in the world above
// him, or smashes the block just over his head. The lift's segments are his model's; the head,
// the lean and the heading parts are found in it by name.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/characters/Character.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace Tinkra::Scripts::Utilities {
class StretchManIndicator;
}

namespace Tinkra::Scripts::Characters {

class GAMES_INVENTIONS_API StretchMan : public Character {
public:
    static constexpr const char* kObjectName = "StretchMan";
    // Each lift segment's length; the lift needs (3.99 + 0.1) / (n - 1) <= this, so n >= 13.
    static constexpr float kSegmentLength = 0.36f;
    static constexpr int kFewestSegments = 13;
    static constexpr float kHighestStretch = 3.99f;
    // The parts of his model, by their names in it (Lean holds Turn, which holds the Lift and the
    // head's base; the head holds the block holder).
    static constexpr const char* kBallPart = "Ball";
    static constexpr const char* kLeanPart = "Lean";
    static constexpr const char* kRotationYPart = "Turn";
    static constexpr const char* kLiftPart = "Lift";
    static constexpr const char* kHeadPart = "Head";
    static constexpr const char* kBlockHolderPart = "BlockHolder";

    bool isDroppingBlock = false;
    // Last heading of motion (radians), kept while standing still.
    float filteredAngle = 0.0f;
    // Lean: 15 times the horizontal distance from the trailing point to him.
    float speed = 0.0f;
    engine::Vector3 dropPosition{0.0f};
    // The head's trailing point, following him with a lag.
    engine::Vector3 rubberBandPosition{0.0f};
    engine::Ref<engine::GameObject> head, stretchRoot, leanParent, ball, blockHolder, rotationY;
    // Marker at the trailing point (made at start, kept inactive).
    engine::Ref<engine::GameObject> headPosition;
    // The block being created on his head.
    engine::Ref<engine::GameObject> currentBlock;
    engine::Ref<engine::GameObject> blockIndicator;
    // The stretch shown, easing toward height.
    float actualHeight = 0.0f;
    engine::Ref<Utilities::StretchManIndicator> indicator;
    engine::Vector3 lastPosition{0.0f};
    engine::Ref<engine::AudioSource> driveAudio, stretchUpAudio, stretchDownAudio;
    // actualHeight / 0.3 truncated, for the step click.
    int heightIndex = 0;

    // The stretch man as the main scene holds him, under parent: his capsule, his model (ball,
    // lean, heading, lift of segments, head with the block holder) and his three looping sounds;
    // tool set 4 (the ball, the cube button and the height wheel).
    static engine::Ref<StretchMan> Build(const engine::Ref<engine::Transform>& parent);

    void willDeactivateCharacter() override;
    void didDeactivacteCharacter() override;
    void willBecomeActive() override;
    engine::Ref<engine::GameObject> followObject() override;
    void ButtonPressed(bool pressed) override;
    float HeadHeight() override;

    // The lowest block top from 2 to 7 over his column; 7 for none.
    int heightOverHead() const;
    bool canDropBlock(int over) const;
    bool canDropBlock() const { return canDropBlock(heightOverHead()); }
    bool canSmashBlock(int over) const;
    // Another character's box holds the point just over his head.
    bool characterAbove() const;
    // Puts the stretch to newHeight at once, lift and head included.
    void ForceUpdateHeight(float newHeight);
    // The segment angle in degrees for the stretch over n segments, with the reach clamped to one
    // segment's length (a lift too short for the stretch, or of a single segment, stays defined).
    static float SegmentAngle(float stretch, int segments);
    // How many times the lift reported it cannot reach (at most once per stretch man).
    int liftWarnings() const { return m_LiftWarnings; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

protected:
    virtual void PlayEffect(const std::string& clipName);

private:
    void UpdateTrailingPoint(float dt);
    void UpdateHeight(float dt);
    void UpdateStretch();
    void UpdateAngles(float dt);
    void UpdateIndicator();
    void UpdateControllerShape();
    void Walk(float dt);
    void UpdateDriveSound(float dt);
    void SetHeadLocalHeight();
    void addBlock();
    engine::Routine CreateBlockSequence();
    engine::Routine SmashSequence();
    engine::Routine Coast();

    float m_LastActualHeight = 0.0f;
    int m_LiftWarnings = 0;
};

} // namespace Tinkra::Scripts::Characters

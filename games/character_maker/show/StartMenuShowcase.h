// The start menu's showcase: three display rigs "friends_rig_low_1".."_3" idle from one shared bag
// of thirteen catalogue rows; a hidden button dresses all three as start characters
// (StartCharacters.h): a painted and a sticker picture per body part and the face parts on the
// head. The showcase never reads the child's saved character.
//
//   LoadCharacter_StartMenu     the controller (one in the scene): the idle bag and the Christmas
//                               rule when it starts, the hidden button's dressing
//   AnimateCharacterStartMenu   on each rig beside its AnimControl and clip player: waits 0.2 to
//                               1.2 s, then plays an idle from the bag whenever the rig has rested
//                               0.5 to 2 s (the wait stands still while a clip plays)
//   StartAnim                   the receiver of a start animation's completion, which does nothing
//
// A rig's parts are its children "GEO/LOW/<part>_LOW" (Head, Body, ArmL, ArmR, LegL, LegR), each
// with a material of its own whose "_MainTex" is the paint and "_Current" the stickers; its head
// joint is "RIG/BIND/spine1_JNT/spine2_JNT/spine3_JNT/head_JNT"; the head mesh has a collider.
//
// A rig is dressed at rest: the idle it plays is wound back to its first frame while its face parts
// find the head (whose collider keeps the rest pose), then runs on.
//
// Bad scenes and content: a missing rig, body part, picture or face-part template is logged and
// skipped; the hidden button's positions are clamped into the list as it stands (the Christmas
// list is far shorter than the regular one whose length they start from); when the list runs dry
// before a rig is dressed the table is rebuilt; an empty bag, or one whose rows the catalogue has
// not built, plays nothing.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/character/Animations3DClass.h"
#include "games/character_maker/show/StartCharacters.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Renderer;
class Transform;
} // namespace engine

namespace Dolbo {

class AnimControl;

using IdleBag = std::vector<Animations3DRow>;

class GAMES_CHARACTER_MAKER_API LoadCharacter_StartMenu : public engine::Component {
public:
    static constexpr int NUM_CHARACTERS = 3;
    static constexpr float kFaceStampScale = 0.8f;
    static constexpr const char* kRigPrefix = "friends_rig_low_";
    static constexpr const char* kHeadJointPath = "RIG/BIND/spine1_JNT/spine2_JNT/spine3_JNT/head_JNT";
    static constexpr const char* kPartNames[] = {"Head", "Body", "ArmL", "ArmR", "LegL", "LegR"};
    static constexpr const char* kFacePartTags[] = {"Eye", "Mouth", "Nose", "Eyebrow"};

    // The bag the rigs draw from, and the full bag it is refilled from; none before the start-up
    // and after the game's static reset.
    static std::shared_ptr<IdleBag> idleAnimations;
    static std::shared_ptr<IdleBag> orgIdleAnimations;

    int charId = 0;
    int randValue = 0;
    engine::Ref<engine::Transform> currentChar;
    engine::Ref<engine::Renderer> partRenderer;
    StartCharacterRecord character;
    bool secretButtonWasClicked = false;
    int showCaseCount = 0;
    float faceStampScale = kFaceStampScale;
    // The local date as month (1-12) and day; the device's clock unless a test sets it.
    std::function<std::pair<int, int>()> today;
    // Where a face part of the table goes under the rig's head joint: the table's head space
    // brought into the rig's (its size, where its face looks); unset, the table's place as it is.
    std::function<engine::Vector3(const engine::Vector3&)> facePartPlace;

    // The thirteen idle rows in the bag's order, as the catalogue holds them now (an entry the
    // catalogue has not built is left out).
    static IdleBag IdleRows();
    // 24 to 31 December.
    static bool IsChristmas(int month, int day);
    // Where the hidden button takes the start character for rig `rig` (1-3) from a list of
    // `listSize`: counting down from the showcase count, clamped into the list.
    static int ShowcasePosition(int showCaseCount, int rig, int listSize);
    // "Textures/Characters/Char<id>_<part>_paint.png" ("paint") or "_stamps.png" ("stamps").
    static std::string TexturePath(int id, const std::string& part, const std::string& kind);

    void Start() override;
    void HiddenButtonClicked();
    // Dresses rig charId; false when there is no rig or no start character left to take.
    bool LoadCharacter();
    void LoadTextures(const std::string& part);
    void LoadFaceParts();
    void UnloadTextures(const std::string& part);
    static void UnloadFaceParts(const std::string& theTag);
    static void CleanStaticVariables();

private:
    bool RebuildTableIfEmpty();
};

class GAMES_CHARACTER_MAKER_API AnimateCharacterStartMenu : public engine::Component {
public:
    static constexpr float kFirstWaitMin = 0.2f, kFirstWaitMax = 1.2f;
    static constexpr float kRestMin = 0.5f, kRestMax = 2.0f;

    float timeToNextIdle = 0.0f;
    engine::Ref<AnimControl> animControl;

    // The bag position of the next draw from a bag of `size`: 0 to size - 2, 0 when one is left,
    // so the bag's last row is never drawn while others remain; `pick` is a uniform draw in
    // [0, bound).
    static int DrawPosition(int size, const std::function<int(int bound)>& pick);

    void Start() override;
    void Update() override;
    // The draw when the wait is over; false (nothing played) without a bag or a row.
    bool PlayNextIdle();
};

class GAMES_CHARACTER_MAKER_API StartAnim : public engine::Component {
public:
    void StartAnimComplete() {}
};

GAMES_CHARACTER_MAKER_API void RegisterStartMenuShowcase();

} // namespace Dolbo

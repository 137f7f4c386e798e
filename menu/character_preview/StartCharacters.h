// The tile's start characters: the table of three ready-made characters (StartCharacters, on the
// main camera's object of a scene made for it, here on the tile's camera), the loader that deals one
// row to each rig "friends_rig_low_<n>" without repeats, textures its six body parts from the
// built-in pictures and lays the row's face parts onto its head, and fills the idle bag the
// characters draw from; and SetupCharacterTextures, the stamp layers' render textures (which
// nothing in the tile makes). Nothing is edited or saved.
#pragma once

#include "menu/Export.h"

#include "menu/character_preview/Animation3D.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Renderer;
class Transform;
} // namespace engine

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

struct MENU_API StartCharactersClass {
    int id = 0;
    int numParts = 0;
    std::vector<std::string> partNames;
    std::vector<engine::Vector3> partPos;
    std::vector<bool> partFlipX;
};

class MENU_API StartCharacters : public engine::Component {
public:
    // The rows still to deal, and a list nothing fills or reads.
    static inline std::vector<StartCharactersClass> characters;
    static inline std::vector<StartCharactersClass> christmasCharacters;

    void Awake() override { Build(); }
    // Replaces both lists, the table (ids 6, 8 and 16, four face parts each) in `characters`.
    static void Build();
};

// The six body parts in the order they are textured, and their objects' paths in a rig.
inline constexpr std::array<const char*, 6> kBodyParts = {"Head", "Body", "ArmL", "ArmR", "LegL", "LegR"};
MENU_API std::string BodyPartPath(const std::string& part);
inline constexpr const char* kHeadJointPath = "RIG/BIND/spine1_JNT/spine2_JNT/spine3_JNT/head_JNT";
inline constexpr const char* kRigPrefix = "friends_rig_low_";

class MENU_API LoadCharacter_StartMenu : public engine::Component {
public:
    int NUM_CHARACTERS = 3;
    int charId = 0;
    int randValue = 0;
    engine::Ref<engine::Transform> currentChar;
    engine::Ref<engine::Renderer> partRenderer;
    StartCharactersClass character;
    bool secretButtonWasClicked = false;
    int showCaseCount = 0;
    float faceStampScale = 0.8f;
    // The idle bag, shared by the tile's characters, and the full set that refills it.
    static inline std::vector<Animations3DRow> idleAnimations;
    static inline std::vector<Animations3DRow> orgIdleAnimations;
    // Where the face parts' placement puts the table's head-joint positions on this rig's head
    // (the table's heads are smaller and look along +z): local = positionScale * p * (1, 1, -1)
    // + positionOffset.
    float positionScale = 2.2f;
    engine::Vector3 positionOffset{0.0f, 0.064f, 0.0f};

    // The 13 idle rows of the bag, in its order.
    static std::vector<Animations3DRow> IdleSet();
    // The row index a rig takes: showcase mode's index clamped into the rows left; else random.
    int RowIndex(int rows) const;

    void Start() override;
    void LoadCharacter();
    void LoadTextures(const std::string& part);
    void UnloadTextures(const std::string& part);
    void LoadFaceParts();
    static void UnloadFaceParts(const std::string& tag);
    void HiddenButtonClicked();
    engine::Vector3 PlacedPosition(engine::Vector3 tablePosition) const;
};

class MENU_API SetupCharacterTextures : public engine::Component {
public:
    engine::Ref<engine::GameObject> head, body, leftArm, rightArm, leftFoot, rightFoot;
    int smallTexWidth = 1024, largeTexWidth = 2048;
    std::array<engine::Ref<engine::RenderTexture>, 6> rt;
    // The widths for a device's memory: 1024 and 2048, or 512 and 1024 below 700 MB in all.
    static std::pair<int, int> WidthsFor(int graphicsMemoryMB, int systemMemoryMB);
    void CreateRenderTextures();
    static void CreateRenderTexture(const engine::Ref<engine::RenderTexture>& texture);
};

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo

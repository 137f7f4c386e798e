// The tile's start characters, their loader and their stamp layers (StartCharacters.h).
#include "menu/character_preview/StartCharacters.h"

#include "menu/character_preview/PreviewParts.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/SystemInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

namespace {

// One face part as the table stores it. The position is in table space; PlacedPosition turns it
// into the head joint's space.
struct Part {
    const char* name;
    engine::Vector3 position;
    bool flipX;
};

// Each character has exactly four parts, in no fixed order: the third row starts with its nose.
// The id goes into the names of its pictures.
struct Row {
    int id;
    std::array<Part, 4> parts;
};

// The built-in table, in its order: only the first character mirrors its second eye.
const std::array<Row, 3> kTable = {{
    {6,
     {{{"Eye_10", {0.0454517f, 0.03069876f, 0.05358014f}, false},
       {"Eye_10", {-0.0420362f, 0.02980758f, 0.05499131f}, true},
       {"Mouth_8", {0.002832652f, 0.03495614f, 0.06168659f}, false},
       {"Nose_4", {0.002561668f, 0.0408064f, 0.06188861f}, false}}}},
    {8,
     {{{"Eye_1", {0.03090075f, 0.03167023f, 0.0586613f}, false},
       {"Eye_1", {-0.02929771f, 0.0297475f, 0.05895019f}, false},
       {"Mouth_5", {0.00161761f, 0.007736348f, 0.06457588f}, false},
       {"Nose_2", {0.003025281f, 0.02292095f, 0.06148038f}, false}}}},
    {16,
     {{{"Nose_2", {-0.001861785f, 0.02938326f, 0.0615477f}, false},
       {"Mouth_1", {-0.003389922f, 0.01586511f, 0.06195148f}, false},
       {"Eye_2", {-0.02413628f, 0.03150754f, 0.06001038f}, false},
       {"Eye_2", {0.02217522f, 0.03224783f, 0.06039703f}, false}}}},
}};

// For id 6, part "Head" and kind "paint" this gives "Dolbo/Textures/Characters/Char6_Head_paint".
std::string TexturePath(int id, const std::string& part, const char* kind) {
    return "Dolbo/Textures/Characters/Char" + std::to_string(id) + "_" + part + "_" + kind;
}

} // namespace

// "Head" becomes "GEO/LOW/Head_LOW". This must match the child names that BuildLowRig gives, or
// the part is found neither for texturing nor for face parts.
std::string BodyPartPath(const std::string& part) { return "GEO/LOW/" + part + "_LOW"; }

// Refills the shared table that LoadCharacter empties row by row. Clearing first keeps a repeated
// call at three rows instead of six. The Christmas list is left empty.
void StartCharacters::Build() {
    characters.clear();
    christmasCharacters.clear();
    for (const Row& row : kTable) {
        StartCharactersClass character;
        character.id = row.id;
        character.numParts = static_cast<int>(row.parts.size());
        for (const Part& p : row.parts) {
            character.partNames.emplace_back(p.name);
            character.partPos.push_back(p.position);
            character.partFlipX.push_back(p.flipX);
        }
        characters.push_back(character);
    }
}

// Gathers up to thirteen idle rows. Where the catalogue holds a set of variants, just its first
// row is taken; an empty set yields a null row, which is removed below along with the other
// missing ones. The result can therefore be shorter, or empty.
std::vector<Animations3DRow> LoadCharacter_StartMenu::IdleSet() {
    using A = Animation3D;
    auto first = [](const Animations3DSet& set) { return set.empty() ? Animations3DRow() : set.front(); };
    std::vector<Animations3DRow> rows = {
        first(A::CharacterIdle1Looking),   first(A::CharacterIdle2Scratch),   A::CharacterIdle4LegScratch,
        A::CharacterIdle5Giggle,           first(A::CharacterIdle6WaveRHand), A::CharacterIdle7Laugh1,
        A::CharacterIdle9Sneeze1,          A::CharacterIdle10Singing1,        A::CharacterIdle11Dangle1,
        first(A::CharacterIdle12Looking2), first(A::CharacterIdle13Looking3), A::CharacterIdle14Tiger,
        A::CharacterIdle15Boxing};
    // A catalogue not yet built leaves holes: the bag keeps only rows there are.
    rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
    return rows;
}

// Returns -1 for an empty table, which LoadCharacter takes as the sign that there is nothing to
// deal.
int LoadCharacter_StartMenu::RowIndex(int rows) const {
    if (rows <= 0) return -1;
    // Showcase mode takes the row at showCaseCount; the table shrinks as rigs take rows, so the
    // index is clamped into the rows left.
    if (secretButtonWasClicked) return std::clamp(showCaseCount, 0, rows - 1);
    return engine::Random::Range(0, rows);
}

// showCaseCount is read before dealing, while the table is still full: 2 for three rows. Read
// after the loop it would reflect the emptied table and change which rows showcase mode picks.
void LoadCharacter_StartMenu::Start() {
    showCaseCount = static_cast<int>(StartCharacters::characters.size()) - 1;
    idleAnimations = IdleSet();
    orgIdleAnimations = idleAnimations;
    // The loop counter is the member charId because LoadCharacter takes the rig's number from it.
    for (charId = 1; charId <= NUM_CHARACTERS; ++charId) LoadCharacter();
}

// Dresses the rig numbered charId with one row of the shared table. A missing rig returns before a
// row is drawn, so it doesn't use up a character.
void LoadCharacter_StartMenu::LoadCharacter() {
    auto rig = engine::GameObject::Find(kRigPrefix + std::to_string(charId));
    if (!rig) {
        engine::Debug::LogWarning("[Dolbo preview] No rig " + std::string(kRigPrefix) + std::to_string(charId) +
                                  ": it is left undressed");
        return;
    }
    currentChar = rig->transform();
    auto& rows = StartCharacters::characters;
    randValue = RowIndex(static_cast<int>(rows.size()));
    if (randValue < 0) {
        engine::Debug::LogWarning("[Dolbo preview] No start character is left for " + rig->name());
        return;
    }
    character = rows[static_cast<size_t>(randValue)];
    // The row is taken out so that no two rigs get the same one from a single build of the table.
    // It comes after the row has been stored in `character`, since erasing shifts the later rows
    // down.
    rows.erase(rows.begin() + randValue);
    // Both the textures and the face parts are read from `character` and `currentChar`, so these
    // must be set first.
    for (const char* part : kBodyParts) LoadTextures(part);
    LoadFaceParts();
}

// Gives one body part its paint and stamp pictures. Without a renderer or material it logs and
// leaves the part alone, and the caller goes on with the next one.
void LoadCharacter_StartMenu::LoadTextures(const std::string& part) {
    auto child = currentChar ? currentChar->Find(BodyPartPath(part)) : nullptr;
    partRenderer = child ? child->gameObject()->GetComponent<engine::Renderer>() : nullptr;
    auto material = partRenderer ? partRenderer->material() : nullptr;
    if (!material) {
        engine::Debug::LogWarning("[Dolbo preview] " + BodyPartPath(part) + " has no renderer to texture");
        return;
    }
    for (auto [slot, kind] : {std::pair{"_MainTex", "paint"}, std::pair{"_Current", "stamps"}}) {
        const std::string path = TexturePath(character.id, part, kind);
        auto texture = engine::Resources::Load<engine::Texture2D>(path);
        if (!texture) engine::Debug::LogWarning("[Dolbo preview] Missing built-in picture " + path);
        // Set even when the picture is missing: the slot then becomes empty instead of keeping the
        // previous character's picture.
        material->SetTexture(slot, texture);
    }
}

// Empties the same two slots that LoadTextures fills. A part that isn't there is passed over
// without a log line.
void LoadCharacter_StartMenu::UnloadTextures(const std::string& part) {
    auto child = currentChar ? currentChar->Find(BodyPartPath(part)) : nullptr;
    auto renderer = child ? child->gameObject()->GetComponent<engine::Renderer>() : nullptr;
    if (auto material = renderer ? renderer->material() : nullptr) {
        material->SetTexture("_MainTex", nullptr);
        material->SetTexture("_Current", nullptr);
    }
}

// The z sign is flipped before scaling, and the offset is added last, so it isn't scaled. With a
// scale of 1 and no offset, (0.03, 0.03, 0.06) would become (0.03, 0.03, -0.06).
engine::Vector3 LoadCharacter_StartMenu::PlacedPosition(engine::Vector3 p) const {
    return positionScale * engine::Vector3(p.x, p.y, -p.z) + positionOffset;
}

// Instantiates the character's face parts, hangs them on the head joint and builds each one's mesh
// against the head's collider. A missing prefab costs just that part.
void LoadCharacter_StartMenu::LoadFaceParts() {
    auto headJoint = currentChar ? currentChar->Find(kHeadJointPath) : nullptr;
    auto head = currentChar ? currentChar->Find(BodyPartPath("Head")) : nullptr;
    auto headCollider = head ? head->gameObject()->GetComponent<engine::Collider>() : nullptr;
    if (!headJoint || !headCollider) {
        engine::Debug::LogWarning("[Dolbo preview] " + currentChar->gameObject()->name() +
                                  " has no head joint or head collider: no face parts");
        return;
    }
    // The three lists are read side by side, so the shortest sets the count: with 4 names, 4
    // positions and 3 flips, three parts are placed.
    const size_t n = std::min({character.partNames.size(), character.partPos.size(), character.partFlipX.size()});
    for (size_t i = 0; i < n; ++i) {
        const std::string& name = character.partNames[i];
        auto original = engine::Resources::Load<engine::GameObject>("Dolbo/Prefabs/" + name);
        if (!original) {
            engine::Debug::LogWarning("[Dolbo preview] Missing built-in face part Dolbo/Prefabs/" + name);
            continue;
        }
        auto part = engine::Object::Instantiate(original);
        part->SetName(name);
        // Destroyed at once rather than at the end of the frame, so the part has neither body nor
        // collider of its own by the time its mesh is built.
        if (auto body = part->GetComponent<engine::Rigidbody>()) engine::Object::DestroyImmediate(body);
        if (auto collider = part->GetComponent<engine::Collider>()) engine::Object::DestroyImmediate(collider);
        auto paint = part->GetComponent<FaceStampPaint>();
        if (!paint) paint = part->AddComponent<FaceStampPaint>();
        paint->AttachToSprite();
        paint->SetRenderQueue(3000);
        paint->flipX = character.partFlipX[i];
        paint->maxMaxQuads = 90;
        paint->minMaxQuads = 36;
        paint->Setup();
        paint->selectedCamera = engine::Camera::main();
        // Keeping the world pose here preserves the part's world rotation and scale under the
        // joint. Its position is then replaced by the table's on the next line.
        part->transform()->SetParent(headJoint, true);
        part->transform()->SetLocalPosition(PlacedPosition(character.partPos[i]));
        paint->currentCollider = headCollider;
        paint->currentLayer = head->gameObject()->layer();
        paint->onPartLayer = head->gameObject()->layer();
        // Multiplies the scale the part already has, so it must run once per fresh copy; a second
        // pass would enlarge it by the same factor again.
        paint->decalScale *= faceStampScale * 7.0f;
        paint->meshOffset = 0.001f;
        // Comes last, once the collider, layers, scale and offset are in place.
        paint->CreateMesh();
    }
}

// Searches the whole scene by tag, not one rig, so a single call per tag clears the parts of all
// rigs. Immediate destruction means the old parts are gone before new ones are made.
void LoadCharacter_StartMenu::UnloadFaceParts(const std::string& tag) {
    for (auto& go : engine::GameObject::FindGameObjectsWithTag(tag)) engine::Object::DestroyImmediate(go);
}

// Deals the rigs again in a fixed order. From a full table of three rows, showCaseCount 2 gives
// index 2, then 1, then 0 as rows are taken: characters 16, 8 and 6.
void LoadCharacter_StartMenu::HiddenButtonClicked() {
    secretButtonWasClicked = true;
    for (const char* tag : {"Eye", "Mouth", "Nose", "Eyebrow"}) UnloadFaceParts(tag);
    for (charId = 1; charId <= NUM_CHARACTERS; ++charId) {
        // More rigs than rows: the table is dealt again from a fresh build.
        if (StartCharacters::characters.empty()) {
            // The check runs before each rig, not once: if one row was left over, the first rig
            // takes it and the table is rebuilt for the second.
            StartCharacters::Build();
        }
        if (auto rig = engine::GameObject::Find(kRigPrefix + std::to_string(charId))) {
            currentChar = rig->transform();
            for (const char* part : kBodyParts) UnloadTextures(part);
        }
        LoadCharacter();
    }
    // Lowered again so that a later LoadCharacter goes back to a random row.
    secretButtonWasClicked = false;
}

// Picks the small and large stamp widths, in that order, from the sum of both memory sizes. 256 +
// 443 = 699 gives 512 and 1024; 256 + 444 = 700 already gives 1024 and 2048.
std::pair<int, int> SetupCharacterTextures::WidthsFor(int graphicsMemoryMB, int systemMemoryMB) {
    if (graphicsMemoryMB + systemMemoryMB < 700) return {512, 1024};
    return {1024, 2048};
}

void SetupCharacterTextures::CreateRenderTextures() {
    std::tie(smallTexWidth, largeTexWidth) =
        WidthsFor(engine::SystemInfo::graphicsMemorySize(), engine::SystemInfo::systemMemorySize());
    // The order matters: the first two entries, head and body, get the large width and the limbs
    // the small one. At four bytes a pixel, the larger setting takes 2 * 16 + 4 * 4 = 48 MB, the
    // smaller 12 MB.
    const std::array<engine::Ref<engine::GameObject>, 6> parts = {head, body, leftArm, rightArm, leftFoot, rightFoot};
    for (size_t i = 0; i < parts.size(); ++i) {
        const int width = i < 2 ? largeTexWidth : smallTexWidth;
        rt[i] = engine::MakeRef<engine::RenderTexture>(width, width, 0, engine::RenderTextureFormat::ARGB32);
        CreateRenderTexture(rt[i]);
        // A part that is unset, or has no renderer or material, still gets its texture in `rt`;
        // just the binding is skipped.
        if (auto renderer = parts[i] ? parts[i]->GetComponent<engine::Renderer>() : nullptr)
            if (auto material = renderer->material()) material->SetTexture("_Current", rt[i]);
    }
}

// Allocates the texture, then makes it the active target so that the clear falls on it and not on
// the screen.
void SetupCharacterTextures::CreateRenderTexture(const engine::Ref<engine::RenderTexture>& texture) {
    if (!texture) return;
    texture->Create();
    engine::GL::PushMatrix();
    engine::RenderTexture::SetActive(texture);
    // Clears colour alone, as the texture was made without depth. A new render texture's contents
    // are undefined, so without this leftover pixels could show up as stamps; alpha 0 means
    // nothing is stamped yet.
    engine::GL::Clear(false, true, engine::Color(0, 0, 0, 0));
    engine::GL::PopMatrix();
}

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo

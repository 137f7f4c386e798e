// The start menu's showcase: the idle bag, the Christmas rule, the hidden button's dressing and
// the rigs' idle player.
#include "games/character_maker/show/StartMenuShowcase.h"

#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/kit/ArtTemplates.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/core/Utils/Dates/DateTime.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace Dolbo {

// Rows are erased from this bag as they are drawn, so an idle one rig has taken cannot come up for
// another until the bag is refilled.
std::shared_ptr<IdleBag> LoadCharacter_StartMenu::idleAnimations;
// Must be a vector of its own. If it shared the bag's pointer, drawing would empty it too and
// nothing would be left to refill from.
std::shared_ptr<IdleBag> LoadCharacter_StartMenu::orgIdleAnimations;

namespace {

// Registers the reset during static initialisation; the constant's value is not used.
const bool kShowcaseReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                           "show: the showcase's idle bag",
                                                           [] { LoadCharacter_StartMenu::CleanStaticVariables(); });

constexpr const char* kMainTexture = "_MainTex";
constexpr const char* kStampTexture = "_Current";
constexpr int kFacePartRenderQueue = 3000;
constexpr int kFacePartMaxQuads = 90, kFacePartMinQuads = 36;
constexpr float kFacePartMeshOffset = 0.001f;

// An asset of the game's scoped asset map as T; null when the map has none or it is another kind.
template <class T>
engine::Ref<T> ScopedAsset(const std::string& path) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path);
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference);
    // The word `template` is required because the type of `request` depends on T; without it the
    // compiler would read the `<` as a comparison.
    return request ? request->template assetAs<T>() : nullptr;
}

// For catalogue entries that hold several variants: the first one stands for the set, and an
// unbuilt, empty set gives null, which IdleRows filters out.
Animations3DRow First(const Animations3DSet& set) { return set.empty() ? nullptr : set.front(); }

// For "Head" this looks up "GEO/LOW/Head_LOW". A null rig, a missing child and a child without a
// renderer all end in null, so callers need one test.
engine::Ref<engine::Renderer> ShowcasePartRenderer(const engine::Ref<engine::Transform>& rig, const std::string& part) {
    auto child = rig ? rig->Find("GEO/LOW/" + part + "_LOW") : nullptr;
    return child ? child->gameObject()->GetComponent<engine::Renderer>() : nullptr;
}

} // namespace

// The order matters. DrawPosition never picks the last row while others remain, and erasing keeps
// the order, so the row at the end of this array closes each round of the bag.
IdleBag LoadCharacter_StartMenu::IdleRows() {
    const Animations3DRow rows[] = {
        First(Animation3D::CharacterIdle1Looking),   First(Animation3D::CharacterIdle2Scratch),
        Animation3D::CharacterIdle4LegScratch,       Animation3D::CharacterIdle5Giggle,
        First(Animation3D::CharacterIdle6WaveRHand), Animation3D::CharacterIdle7Laugh1,
        Animation3D::CharacterIdle9Sneeze1,          Animation3D::CharacterIdle10Singing1,
        Animation3D::CharacterIdle11Dangle1,         First(Animation3D::CharacterIdle12Looking2),
        First(Animation3D::CharacterIdle13Looking3), Animation3D::CharacterIdle14Tiger,
        Animation3D::CharacterIdle15Boxing,
    };
    IdleBag bag;
    for (const auto& row : rows)
        if (row) bag.push_back(row);
    return bag;
}

// Day 23 gives false and day 24 true. The month counts from 1, as the `today` hook must also
// supply it.
bool LoadCharacter_StartMenu::IsChristmas(int month, int day) { return month == 12 && day > 23 && day <= 31; }

// With a count of 29 and 30 records, rigs 1, 2 and 3 ask for 29, 28 and 27 while the list shrinks
// to 29 and 28, so they get ids 30, 29 and 28. With the six Christmas records the requests are
// clamped to 5, 4 and 3, which gives ids 106, 105 and 104.
int LoadCharacter_StartMenu::ShowcasePosition(int showCaseCount, int rig, int listSize) {
    // Must come before the clamp, whose upper bound would otherwise be -1, below the lower one,
    // which std::clamp does not allow.
    if (listSize <= 0) return 0;
    return std::clamp(showCaseCount - (rig - 1), 0, listSize - 1);
}

std::string LoadCharacter_StartMenu::TexturePath(int id, const std::string& part, const std::string& kind) {
    return "Textures/Characters/Char" + std::to_string(id) + "_" + part + "_" + kind + ".png";
}

void LoadCharacter_StartMenu::Start() {
    // 1. The showcase count from the regular list as the table left it.
    if (!StartCharacters::characters)
        engine::Debug::LogWarning("Start menu: the start characters' table is not built; the showcase starts empty");
    const int regular = StartCharacters::characters ? static_cast<int>(StartCharacters::characters->size()) : 0;
    // Taken before the Christmas switch, so it is 29 for the full table on every date. Without a
    // table it is -1, which ShowcasePosition clamps to 0.
    showCaseCount = regular - 1;
    // 2. The idle bag and its full copy.
    idleAnimations = std::make_shared<IdleBag>(IdleRows());
    // Copies the contents into a second vector, so later draws leave this one full.
    orgIdleAnimations = std::make_shared<IdleBag>(*idleAnimations);
    if (idleAnimations->size() < 13)
        engine::Debug::LogWarning("Start menu: the catalogue gives " + std::to_string(idleAnimations->size()) +
                                  " of the 13 idles");
    // 3. From 24 to 31 December the regular list is the Christmas list itself.
    std::pair<int, int> date;
    if (today) date = today();
    else {
        const auto now = VumoUtils::DateTime::Now();
        date = {now.Month(), now.Day()};
    }
    // The second test keeps an unbuilt Christmas list from overwriting the regular list with null.
    if (IsChristmas(date.first, date.second) && StartCharacters::christmasCharacters)
        StartCharacters::characters = StartCharacters::christmasCharacters;
    // 4. No rig is dressed at start-up.
    charId = NUM_CHARACTERS + 1;
}

// True means that at least one record can be taken. The rebuild replaces the static list pointers,
// so a caller must read `characters` after this call and not keep a list from before it.
bool LoadCharacter_StartMenu::RebuildTableIfEmpty() {
    if (StartCharacters::characters && !StartCharacters::characters->empty()) return true;
    auto camera = engine::Camera::main();
    auto table = camera ? camera->gameObject()->GetComponent<StartCharacters>() : nullptr;
    if (!table) {
        engine::Debug::LogWarning(
            "Start menu: no start characters left and no table on the main camera to refill them");
        return false;
    }
    table->BuildTable();
    return StartCharacters::characters && !StartCharacters::characters->empty();
}

void LoadCharacter_StartMenu::HiddenButtonClicked() {
    secretButtonWasClicked = true;
    // Has to run once, before the loop. Tags are searched across the whole scene, so doing this
    // per rig would strip the faces just put on the rigs before it.
    for (const char* tag : kFacePartTags) UnloadFaceParts(tag);
    // The loop counts in the member because LoadCharacter reads its rig number from there. A full
    // run leaves it at 4, the same "no rig" value that Start sets.
    for (charId = 1; charId <= NUM_CHARACTERS; ++charId) {
        // An empty table stops the whole loop, since the remaining rigs could not be dressed
        // either, whereas a missing rig below skips just that one.
        if (!RebuildTableIfEmpty()) break;
        auto rig = engine::GameObject::Find(kRigPrefix + std::to_string(charId));
        if (!rig) {
            engine::Debug::LogWarning(std::string("Start menu: no rig ") + kRigPrefix + std::to_string(charId));
            continue;
        }
        currentChar = rig->transform();
        // Needs `currentChar` from the line above. The old pictures are let go before
        // LoadCharacter asks for the new ones.
        for (const char* part : kPartNames) UnloadTextures(part);
        LoadCharacter();
    }
    // Reached after a break as well, so a later LoadCharacter call from elsewhere goes back to
    // random picks.
    secretButtonWasClicked = false;
}

// Both failure checks come before a record is taken, so a false result leaves the list as it was.
// `charId` must name a rig first; the value left by Start does not.
bool LoadCharacter_StartMenu::LoadCharacter() {
    auto rig = engine::GameObject::Find(kRigPrefix + std::to_string(charId));
    if (!rig) {
        engine::Debug::LogWarning(std::string("Start menu: no rig ") + kRigPrefix + std::to_string(charId));
        return false;
    }
    currentChar = rig->transform();
    auto& list = StartCharacters::characters;
    if (!list || list->empty()) {
        engine::Debug::LogWarning("Start menu: no start character left to dress a rig");
        return false;
    }
    const int size = static_cast<int>(list->size());
    // The random draw excludes `size` itself, so both branches give a valid index into a list that
    // is not empty.
    randValue = secretButtonWasClicked ? ShowcasePosition(showCaseCount, charId, size) : engine::Random::Range(0, size);
    // The shared pointer is copied before the erase, which keeps the record alive for the two
    // loading steps below. Later records move down one place and their order is kept.
    character = (*list)[static_cast<size_t>(randValue)];
    list->erase(list->begin() + randValue);
    for (const char* part : kPartNames) LoadTextures(part);
    LoadFaceParts();
    return true;
}

// Works on the renderer's shared material, so the rigs need separate materials; with a common one,
// dressing one rig would repaint the others.
void LoadCharacter_StartMenu::LoadTextures(const std::string& part) {
    partRenderer = ShowcasePartRenderer(currentChar, part);
    auto material = partRenderer ? partRenderer->sharedMaterial() : nullptr;
    if (!material || !character) {
        engine::Debug::LogWarning("Start menu: the rig has no body part " + part + "_LOW");
        return;
    }
    for (const auto& [kind, property] : {std::pair{"paint", kMainTexture}, std::pair{"stamps", kStampTexture}}) {
        const std::string path = TexturePath(character->id, part, kind);
        auto texture = ScopedAsset<engine::Texture2D>(path);
        if (!texture) engine::Debug::LogWarning("Start menu: no picture " + path);
        // Runs for a missing picture too: the slot is then set to null and does not keep an
        // earlier character's picture.
        material->SetTexture(property, texture);
    }
}

void LoadCharacter_StartMenu::LoadFaceParts() {
    if (!character || !currentChar) return;
    auto joint = currentChar->Find(kHeadJointPath);
    auto head = currentChar->Find("GEO/LOW/Head_LOW");
    auto headCollider = head ? head->gameObject()->GetComponent<engine::Collider>() : nullptr;
    if (!joint || !headCollider) {
        engine::Debug::LogWarning("Start menu: the rig has no head joint or head collider; no face parts");
        return;
    }
    // The face is laid on the rig at rest: the clip it is playing is wound back to its first frame
    // (every idle starts at rest) while the parts find the head, whose collider keeps the rest
    // pose, then runs on from where it was.
    std::vector<std::pair<engine::AnimationState*, float>> wound;
    auto clips = currentChar->gameObject()->GetComponent<engine::Animation>();
    for (int i = 0; clips && i < clips->GetClipCount(); ++i)
        if (auto* state = clips->GetStateAt(i); state && state->enabled()) {
            // The time is saved before it is set to zero, and just for enabled states, so the
            // others are left untouched.
            wound.emplace_back(state, state->time());
            state->SetTime(0.0f);
        }
    // Setting the time does not move the joints by itself; Sample applies the first frame now
    // instead of at the next animation update. An entry in `wound` also proves that `clips` is not
    // null.
    if (!wound.empty()) clips->Sample();
    // Brings the colliders to the pose just sampled, before the face parts are built against the
    // head.
    engine::Physics::SyncTransforms();
    // The shortest length wins, so a record with uneven vectors loses its surplus parts instead of
    // being read past the end.
    const int count =
        std::min({character->numParts, static_cast<int>(character->partNames.size()),
                  static_cast<int>(character->partPos.size()), static_cast<int>(character->partFlipX.size())});
    for (int i = 0; i < count; ++i) {
        const std::string& name = character->partNames[static_cast<size_t>(i)];
        auto original =
            ScopedAsset<engine::GameObject>(std::string(kFacePartTemplatesFolder) + "/" + name + kTemplateExtension);
        auto part = original ? VumoNavigation::SceneObjectUtil::Instantiate(original) : nullptr;
        if (!part) {
            engine::Debug::LogWarning("Start menu: no face-part template " + name);
            continue;
        }
        part->SetName(name);
        // The tag is how UnloadFaceParts finds the part again; one tagged outside kFacePartTags
        // would stay on the rig at the next click.
        part->SetTag(FaceStampPaint::KindOfName(name));
        // Removed at once and not at the end of the frame, so the part has neither body nor
        // collider of its own while its mesh is made.
        if (auto body = part->GetComponent<engine::Rigidbody>()) engine::Object::DestroyImmediate(body);
        if (auto collider = part->GetComponent<engine::Collider>()) engine::Object::DestroyImmediate(collider);
        auto paint = part->GetComponent<FaceStampPaint>();
        if (!paint) {
            paint = part->AddComponent<FaceStampPaint>();
            paint->AttachToSprite();
        }
        paint->SetRenderQueue(kFacePartRenderQueue);
        paint->flipX = character->partFlipX[static_cast<size_t>(i)];
        paint->maxMaxQuads = kFacePartMaxQuads;
        paint->minMaxQuads = kFacePartMinQuads;
        paint->Setup();
        paint->selectedCamera = engine::Camera::main();
        // The parent comes first because the position set next is local to the head joint.
        part->transform()->SetParent(joint, false);
        const engine::Vector3& at = character->partPos[static_cast<size_t>(i)];
        part->transform()->SetLocalPosition(facePartPlace ? facePartPlace(at) : at);
        paint->currentCollider = headCollider;
        paint->currentLayer = head->gameObject()->layer();
        // Multiplies the scale the part has after Setup: with the default 0.8, a scale of 0.5
        // becomes 0.4. Each part is a new instance, so the factor is applied once.
        paint->decalScale *= faceStampScale;
        paint->meshOffset = kFacePartMeshOffset;
        paint->CreateMesh();
    }
    // Every path after the winding back must reach this point, which is why a missing template
    // uses `continue`. A return added inside the loop would leave the idle restarted from its
    // first frame.
    for (auto& [state, time] : wound) state->SetTime(time);
    if (!wound.empty()) clips->Sample();
}

void LoadCharacter_StartMenu::UnloadTextures(const std::string& part) {
    partRenderer = ShowcasePartRenderer(currentChar, part);
    if (auto material = partRenderer ? partRenderer->sharedMaterial() : nullptr) {
        material->SetTexture(kMainTexture, nullptr);
        material->SetTexture(kStampTexture, nullptr);
    }
    // Follows the clearing above, since a picture still set on the material would count as used.
    engine::Resources::UnloadUnusedAssets();
}

// Destroys every object in the scene with this tag, not just those under the showcase rigs.
void LoadCharacter_StartMenu::UnloadFaceParts(const std::string& theTag) {
    for (const auto& go : engine::GameObject::FindGameObjectsWithTag(theTag)) engine::Object::DestroyImmediate(go);
}

void LoadCharacter_StartMenu::CleanStaticVariables() {
    idleAnimations = nullptr;
    orgIdleAnimations = nullptr;
}

// For 13 rows `pick` is asked for a value below 12, so positions 0 to 11 can come up and 12
// cannot; for two rows the answer is 0. The clamp also holds a `pick` that returns its bound
// inside that range.
int AnimateCharacterStartMenu::DrawPosition(int size, const std::function<int(int)>& pick) {
    if (size <= 1) return 0;
    return std::clamp(pick(size - 1), 0, size - 2);
}

void AnimateCharacterStartMenu::Start() {
    animControl = GetComponent<AnimControl>();
    // Each rig draws its own first wait, so the three do not all start moving in the same frame.
    timeToNextIdle = engine::Random::Range(kFirstWaitMin, kFirstWaitMax);
}

void AnimateCharacterStartMenu::Update() {
    auto clips = GetComponent<engine::Animation>();
    // A rig without a clip player counts as resting, so its wait runs down too.
    if (!clips || !clips->isPlaying()) timeToNextIdle -= engine::Time::deltaTime();
    if (timeToNextIdle >= 0.0f) return;
    PlayNextIdle();
    // Reset even when nothing was played, so a failed draw is tried again after the next rest and
    // not on every frame.
    timeToNextIdle = engine::Random::Range(kRestMin, kRestMax);
}

bool AnimateCharacterStartMenu::PlayNextIdle() {
    auto& bag = LoadCharacter_StartMenu::idleAnimations;
    const auto& full = LoadCharacter_StartMenu::orgIdleAnimations;
    if (!bag) return false;
    // Copies the rows into the existing bag, so all rigs see the refill and the full copy stays
    // whole.
    if (bag->empty() && full) *bag = *full;
    if (bag->empty()) return false;
    const int at =
        DrawPosition(static_cast<int>(bag->size()), [](int bound) { return engine::Random::Range(0, bound); });
    // A copy, not a reference: the erase on the next line would leave a reference pointing at
    // another row or past the end.
    auto row = (*bag)[static_cast<size_t>(at)];
    bag->erase(bag->begin() + at);
    if (!row || !animControl) return false;
    animControl->Play3D(row, false);
    return true;
}

void RegisterStartMenuShowcase() {
    engine::TypeRegistry::Register<LoadCharacter_StartMenu>();
    engine::TypeRegistry::Register<AnimateCharacterStartMenu>();
    engine::TypeRegistry::Register<StartAnim>();
    // The text is the name a sender uses, so it has to change together with the senders; renaming
    // the C++ method alone does not affect them.
    engine::MessageTable::Register<LoadCharacter_StartMenu>("HiddenButtonClicked",
                                                            &LoadCharacter_StartMenu::HiddenButtonClicked);
    engine::MessageTable::Register<StartAnim>("StartAnimComplete", &StartAnim::StartAnimComplete);
}

} // namespace Dolbo

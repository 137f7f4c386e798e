// The developer's photo booth (PhotoBooth.h).
#include "games/elements_lab/table/PhotoBooth.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/table/Atlas.h"
#include "games/elements_lab/table/FrameCapture.h"
#include "games/elements_lab/table/HigResPicture.h"
#include "games/elements_lab/table/PoseRandomizer.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace Zintra {

namespace {

// A symbol the booth takes from its text field: one to three letters, nothing else.
bool PlainSymbol(const std::string& symbol) {
    if (symbol.empty() || symbol.size() > 3) return false;
    // The lambda takes unsigned char because isalpha is undefined for negative values, which a
    // plain char above 127 can become.
    return std::all_of(symbol.begin(), symbol.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool SameLetters(const std::string& a, const std::string& b) {
    // Sizes are compared first because this form of std::equal reads as many characters from b as
    // a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Searches depth first below the given transform, which is not tested itself. The search goes on
// beneath a match, so a nested object of the same name is listed as well.
void CollectNamed(const engine::Ref<engine::Transform>& under, const std::string& name,
                  std::vector<engine::Ref<engine::GameObject>>& out) {
    for (int i = 0; i < under->childCount(); ++i) {
        auto child = under->GetChild(i);
        if (child->gameObject()->name() == name) out.push_back(child->gameObject());
        CollectNamed(child, name, out);
    }
}

} // namespace

std::filesystem::path PhotoBooth::OutputRoot() { return engine::Paths::persistentDataPath() / "PhotoBooth"; }

bool PhotoBooth::Allowed() { return engine::DeveloperGui::enabled(); }

void PhotoBooth::Start() {
    // Leaving this early means no page is added and pageId stays 0, so OnDestroy has nothing to
    // remove.
    if (!Allowed()) {
        engine::Debug::LogWarning("[PhotoBooth] the booth works in developer mode only");
        SetEnabled(false);
        return;
    }
    // Worked out from the divisions the scene set, replacing the default: 8 gives 64 cells, 4
    // would give 16.
    numTexturesInAtlas = NumAtlasDivisions * NumAtlasDivisions;
    if (ElementDescriptionsParent)
        elementDescriptions =
            ElementDescriptionsParent->gameObject()->GetComponentsInChildren<ElementDescription>(true);
    if (auto creature = BlobController::Instance())
        if (auto face = creature->Face()) SetAnimationClipNames(face->BlobFaceAnimation());
    // The callback captures this, so the page must not outlive the booth; the id is kept for
    // OnDestroy to remove it.
    pageId = engine::DeveloperPages::Add(kPageName, [this] { DrawPanel(); });
}

void PhotoBooth::OnDestroy() {
    if (pageId) engine::DeveloperPages::Remove(pageId);
    pageId = 0;
    atlases.clear();
    HighResPicture = nullptr;
    FrameCapture = nullptr;
    ElementDescriptionsParent = nullptr;
    elementDescriptions.clear();
    ObjectsToRemove.clear();
}

// With no animation the old names stay; otherwise the list is rebuilt, so clips of the previous
// creature do not linger.
void PhotoBooth::SetAnimationClipNames(const engine::Ref<engine::Animation>& animation) {
    if (!animation) return;
    animationClipNames.clear();
    for (int i = 0; i < animation->GetClipCount(); ++i)
        if (auto* state = animation->GetStateAt(i)) animationClipNames.push_back(state->name());
}

void PhotoBooth::Update() {
    auto creature = BlobController::Instance();
    // Applied again in each update while a clip is chosen, which holds the face at the time set by
    // the panel's slider.
    if (!currentAnimationClip.empty() && creature)
        if (auto face = creature->Face()) face->ForcePlayAnimationAtTime(currentAnimationClip, animationTime);
    if (engine::Input::GetKeyDown(TakePhotoKey) && creature && creature->MainDescription)
        for (const auto& d : elementDescriptions)
            if (d && d->atomicNumber == creature->MainDescription->AtomicNumber) {
                StartCoroutine(TakePhoto(d, true, false));
                break;
            }
}

// Returns false with the current number and symbol untouched if the text is refused or the
// creature does not take it. On success the symbol is stored in the description's own spelling,
// whatever case was typed.
bool PhotoBooth::ChangeBlob(const std::string& symbol) {
    auto creature = BlobController::Instance();
    // (the text is a key among the game's elements, never a path: plain letters only)
    if (!creature || !PlainSymbol(symbol) || !creature->ChangeBlobDescription(symbol, false)) return false;
    for (const auto& d : elementDescriptions)
        if (d && SameLetters(d->symbol, symbol)) {
            currentAtomicNumber = d->atomicNumber;
            currentElement = d->symbol;
            break;
        }
    // Spawned copies are recognised by the prefab's name followed by "(Clone)". They are gathered
    // first and destroyed afterwards, so the tree is not altered during the walk.
    for (const auto& prefab : ObjectsToRemove) {
        if (!prefab) continue;
        std::vector<engine::Ref<engine::GameObject>> copies;
        CollectNamed(creature->transform(), prefab->name() + "(Clone)", copies);
        for (auto& copy : copies) engine::Object::Destroy(copy);
    }
    return true;
}

std::vector<engine::Ref<Atlas>> PhotoBooth::GetAtlases(int n) const {
    std::vector<engine::Ref<Atlas>> out;
    const int per = std::max(1, numTexturesInAtlas);
    // An atlas covers the numbers above Number * per up to and including the next multiple: with
    // 64 cells, 64 belongs to atlas 0 and 65 to atlas 1. Several atlases may share a Number, and
    // each then gets its own picture.
    for (const auto& atlas : atlases)
        if (atlas && atlas->Number * per < n && n <= atlas->Number * per + per) out.push_back(atlas);
    return out;
}

// Gives column and row in cells, not pixels; the atlas size plays no part. With 8 divisions, 118
// becomes index 117 % 64 = 53, so row 6 and column 53 - 48 = 5. Numbers must start at 1, as 0
// would give a negative column.
engine::Vector2Int PhotoBooth::GetAtlasPosition(int n, int, int numDivisions) {
    const int divisions = std::max(1, numDivisions);
    const int per = divisions * divisions;
    const int i = (n - 1) % per;
    const int row = i / divisions;
    return {i - divisions * row, row};
}

void PhotoBooth::SaveAtlases() {
    for (auto& atlas : atlases)
        if (atlas) atlas->Save();
}

void PhotoBooth::Capture(const engine::Ref<ElementDescription>& description) {
    if (!FrameCapture) return;
    const int n = description->atomicNumber;
    for (auto& atlas : GetAtlases(n)) {
        // Whole-number division: a size of 1000 with 8 divisions gives cells of 125 pixels, and
        // any remainder stays unused at the edge.
        const int cell = atlas->Size / std::max(1, NumAtlasDivisions);
        const engine::Vector2Int at = GetAtlasPosition(n, atlas->Size, NumAtlasDivisions);
        // Rendered anew for each atlas, since size and camera distance are the atlas's own. If no
        // picture comes back, the cell is left as it was.
        if (auto picture = FrameCapture->DoCapture(cell, cell, atlas->CameraDistance))
            atlas->AddTexture(at.x * cell, at.y * cell, cell, cell, picture);
    }
    if (HighResPicture)
        if (auto picture =
                FrameCapture->DoCapture(HighResPicture->Size, HighResPicture->Size, HighResPicture->CameraDistance)) {
            HighResPicture->AddTexture(picture);
            HighResPicture->Save(description->symbol);
        }
    ++photosTaken;
}

// The description is taken by value so that the coroutine holds its own reference across the
// waits.
engine::Routine PhotoBooth::TakePhoto(engine::Ref<ElementDescription> description, bool save, bool randomizePose) {
    if (!description) co_return;
    engine::Debug::Log("Taking photo of: " + description->name + " " + description->symbol + " " +
                       std::to_string(description->atomicNumber));
    auto creature = BlobController::Instance();
    // A creature already showing this element is photographed as it stands, without the settling
    // time and without a random pose even if one was asked for.
    if (creature && creature->MainDescription && creature->MainDescription->AtomicNumber == description->atomicNumber) {
        co_await engine::WaitForEndOfFrame{};
    } else {
        if (!ChangeBlob(description->symbol)) {
            // (a picture of another element in this one's cell would be worse than none)
            engine::Debug::LogWarning("[PhotoBooth] no creature for " + description->symbol + "; no photo");
            // Ends this photo only; TakePhotos carries on with the next element.
            co_return;
        }
        if (auto c = BlobController::Instance())
            if (auto face = c->Face()) SetAnimationClipNames(face->BlobFaceAnimation());
        if (randomizePose) {
            co_await engine::WaitForEndOfFrame{};
            if (auto poses = PoseRandomizer::Instance()) poses->RandomizeBlobPose(animationClipNames);
        }
        // The wait comes after the pose is set, so that creature and pose both have time to settle
        // before the capture.
        co_await engine::WaitForSeconds(settleTime);
        co_await engine::WaitForEndOfFrame{};
    }
    Capture(description);
    if (save) SaveAtlases();
}

engine::Routine PhotoBooth::TakePhotos() {
    // A copy, because the loop is suspended between photos and OnDestroy clears the member list.
    const auto descriptions = elementDescriptions;
    for (const auto& d : descriptions) co_await TakePhoto(d, false, true);
    // The single photos pass save as false, so the atlases are written once here instead of after
    // each element.
    SaveAtlases();
}

void PhotoBooth::DrawPanel() {
    std::array<char, 8> text{};
    // copy adds no terminator; capping it at 7 characters keeps the last zero of the cleared
    // buffer.
    currentElement.copy(text.data(), std::min(currentElement.size(), text.size() - 1));
    ImGui::SetNextItemWidth(80.0f);
    if (ImGui::InputText("Element", text.data(), text.size())) {
        const std::string typed(text.data());
        const std::string before = currentElement;
        currentElement = typed;
        // A refused text stays in the field so that a symbol can be typed letter by letter; an
        // emptied field goes back to the previous element.
        if (!ChangeBlob(typed)) currentElement = typed.empty() ? before : typed;
    }
    ImGui::Text("Number: %d", currentAtomicNumber);
    if (ImGui::Button("Take photos")) StartCoroutine(TakePhotos());
    if (ImGui::Button("Take photo")) {
        auto creature = BlobController::Instance();
        for (const auto& d : elementDescriptions)
            if (d && creature && creature->MainDescription &&
                d->atomicNumber == creature->MainDescription->AtomicNumber) {
                StartCoroutine(TakePhoto(d, true, false));
                break;
            }
    }
    ImGui::Dummy(ImVec2(0.0f, 10.0f));
    for (const auto& name : animationClipNames)
        if (ImGui::Button(name.c_str())) currentAnimationClip = name;
    if (!currentAnimationClip.empty()) {
        // The slider's range if the clip's state cannot be found.
        float length = 1.0f;
        if (auto creature = BlobController::Instance())
            if (auto face = creature->Face(); face && face->BlobFaceAnimation())
                if (auto* state = face->BlobFaceAnimation()->GetState(currentAnimationClip)) length = state->length();
        ImGui::SliderFloat("Time", &animationTime, 0.0f, length);
    }
}

} // namespace Zintra

// PhotoBooth: the developer's scene that photographs the creature as every element in turn, into
// the two picture atlases the periodic table's tiles read (element n in atlas (n - 1) / 64, cell
// (n - 1) mod 64, rows from the bottom) and one large picture each. A developer panel ("Photo
// booth") chooses the element and a face pose and takes one photo or all; the A key takes one of
// the current element. It works in developer mode only, and writes only below its own folder in
// the app's data folder (PhotoBooth::OutputRoot), each file whole or not at all.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/input/KeyCode.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Animation;
class AnimationClip;
class Transform;
} // namespace engine

namespace Zintra {

class Atlas;
class ElementDescription;
class FrameCapture;
class HigResPicture;

class GAMES_ELEMENTS_LAB_API PhotoBooth : public engine::Component {
public:
    static constexpr const char* kPageName = "Photo booth";

    std::vector<engine::Ref<engine::GameObject>> ObjectsToRemove;
    engine::KeyCode TakePhotoKey = engine::KeyCode::A;
    std::vector<engine::Ref<Atlas>> atlases;
    engine::Ref<Zintra::HigResPicture> HighResPicture;
    engine::Ref<engine::Transform> ElementDescriptionsParent;
    engine::Ref<Zintra::FrameCapture> FrameCapture;
    int NumAtlasDivisions = 8;
    std::vector<std::string> animationClipNames;
    std::string currentAnimationClip;
    std::string currentElement = "H";
    int currentAtomicNumber = 1;
    std::vector<engine::Ref<ElementDescription>> elementDescriptions;
    int numTexturesInAtlas = 64;
    float animationTime = 0.0f;
    // Seconds a new element is given to settle before its photo (1 in the booth; tests shorten it).
    float settleTime = 1.0f;

    // The booth's folder: "PhotoBooth" in the app's data folder.
    static std::filesystem::path OutputRoot();
    // Whether the booth may run (developer mode).
    static bool Allowed();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Routine TakePhoto(engine::Ref<ElementDescription> description, bool save, bool randomizePose);
    engine::Routine TakePhotos();
    bool ChangeBlob(const std::string& symbol);
    void SetAnimationClipNames(const engine::Ref<engine::Animation>& animation);
    std::vector<engine::Ref<Atlas>> GetAtlases(int atomicNumber) const;
    static engine::Vector2Int GetAtlasPosition(int atomicNumber, int atlasSize, int numDivisions);
    void SaveAtlases();
    // The panel's body (drawn by the developer overlay).
    void DrawPanel();
    // Photos taken since the booth started (tests read it).
    int PhotosTaken() const { return photosTaken; }

private:
    void Capture(const engine::Ref<ElementDescription>& description);
    int pageId = 0;
    int photosTaken = 0;
    bool running = false;
};

} // namespace Zintra

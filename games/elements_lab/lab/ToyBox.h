// ToyBox: the lab's toy box. A tap on it (its button's release) plays its "toyBoxClicked" clip
// and shoots a random toy out of its Opening, leftwards and up, at most MaxToyAmmo out at once; a
// toy let go within DELETE_RANGE of the opening (and not more than that below it) flies back in
// and the box takes its template back. While the child carries a toy to the opening, or the
// creature lies there, a tap does nothing at all; with every toy out, or the creature exploded, it
// only moves the box. A magnetic or charged creature finds one magnetic toy laid out when the lab
// starts. Each toy's template is either in the box or out as a toy, never both.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"
#include "games/elements_lab/physics/ToyDrag.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animation;
class GameObject;
class Transform;
} // namespace engine

namespace Zintra {

class BlobController;
class STColliderButton;

class GAMES_ELEMENTS_LAB_API ToyBox : public SingleBehaviour<ToyBox>, public ToyReturn {
public:
    static constexpr const char* kClickedClip = "toyBoxClicked";
    static constexpr const char* kToyPickSound = "toyPick";

    // ---- Authored ----
    int MaxToyAmmo = 3;
    std::vector<engine::Ref<engine::GameObject>> ToyPrefabs;
    // Indexes into the toy list of the magnetic toys.
    std::vector<int> MagneticToysAmongPrefabs;
    engine::Ref<STColliderButton> btn;
    engine::Ref<engine::Transform> Opening;
    std::vector<engine::Ref<engine::Transform>> PlacementsForMagneticToys;
    float DELETE_RANGE = 4.0f;

    // ---- State ----
    // Toys that may still come out.
    int ammo = 0;
    // The toys still in the box, in the order they went in.
    std::vector<engine::Ref<engine::GameObject>> prefabList;
    std::vector<engine::Ref<ToyDrag>> activeToys;
    engine::Ref<BlobController> bc;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Animation> anim;

    ToyBox() = default;
    ToyBox(const ToyBox& other);

    // The box button's release.
    void ShotRandomToy(STColliderButton& button);
    // Lays one magnetic toy out at one of the placements.
    void PlaceMagneticToy();
    // Whether a point lies where a dropped toy goes back in: above the opening's height less the
    // range and within the range of it (in the creature's plane).
    bool NearOpening(engine::Vector3 p) const;

    // ToyReturn
    engine::Vector3 OpeningPosition() const override;
    void RemoveToy(ToyDrag& toy) override;
    void ReleaseStickyJoints(B2Handle body) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<ToyDrag> MakeToy(const engine::Ref<engine::GameObject>& prefab, engine::Vector3 at);
    bool subscribed_ = false;
};

} // namespace Zintra

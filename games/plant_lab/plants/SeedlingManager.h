// SeedlingManager: the current plant's seedlings in the lab. The cloning station leaves their number
// (numberOfSeedlings, 0..MAX_NUMBER_OF_SEEDLINGS, kept while the app runs); the lab shows that many
// little sprouts by the plant's spot and the pots glow. A tap on a glowing pot sends them flying into
// it, one after another on their own arcs (each from its own side: 2 pi / 5 x 1, 3, 2, 0, 4), and when
// the last lands the pot starts growing a potted copy of the current plant, one level per seedling.
// While they fly the manager takes every touch.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Gruvio {

class ApplicationDataManager;
class PottedPlant;

class GAMES_PLANT_LAB_API SeedlingManager : public UpdateManagedBehaviour,
                                            public ISetuppable,
                                            public ITickable,
                                            public ITouchReceiver {
public:
    static constexpr int MAX_NUMBER_OF_SEEDLINGS = 5;
    static inline int numberOfSeedlings = 0;
    // Sets the remembered count, held to 0..MAX_NUMBER_OF_SEEDLINGS.
    static void SetNumberOfSeedlings(int n);
    // The side seedling k comes in from: 2 pi / 5 x {1, 3, 2, 0, 4}[k mod 5].
    static float PottingAngle(int k);
    // The arc's middle point for a seedling from that side: c6 + (sin a x d, (0.9 + 0.2 s)(c3.y - c6.y),
    // cos a x d), d = horizontal |c3 - c6| x r, s = clamp01(|4a mod 2 pi| / 2 pi).
    static engine::Vector3 ArcMiddle(engine::Vector3 c6, engine::Vector3 c3, float angle, float r);

    float pottingDuration = 1.2f;
    // Where the sprouts stand, one per seedling (filled by the scenes).
    std::vector<engine::Vector3> spawnPoints;
    // The sprout's model (the current plant's potted top, set by the scenes).
    std::string seedlingModel;
    std::shared_ptr<ApplicationDataManager> data;
    std::function<void(const char*, engine::Vector3)> playSound;
    // Runs once the sprouts are shown (the pots glow).
    std::function<void()> onSeedlingsShown;

    // Seedlings wait to be potted: the manager ticks and holds some.
    bool IsActive() const { return shouldUpdate && !_seedlings.empty(); }
    bool IsPotting() const { return _potting; }
    void MoveSeedlingsToPot(const engine::Ref<PottedPlant>& pot);
    std::size_t seedlingCount() const { return _seedlings.size(); }
    // The seedlings in the lab now, sprouts and walking ones alike.
    const std::vector<engine::Ref<engine::GameObject>>& GetSeedlings() const { return _seedlings; }
    // A seedling a station brings along (a walking plant) joins the lab's seedlings; a null one or
    // one already there is ignored.
    void AddSeedling(const engine::Ref<engine::GameObject>& seedling);
    // The sides the flying seedlings came in from, in order.
    const std::vector<float>& angles() const { return _angles; }

    bool shouldUpdate = true;
    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef&) override { return _potting; }
    void ReceiveTouch(const STTouchRef&) override {}
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Cutscenes); }

protected:
    void Destroy() override;

private:
    struct Flight {
        engine::Ref<engine::GameObject> object;
        engine::Vector3 from{0.0f}, middle{0.0f}, to{0.0f};
        float delay = 0.0f;
        float time = 0.0f;
        bool landed = false;
    };
    std::vector<engine::Ref<engine::GameObject>> _seedlings;
    std::vector<Flight> _flights;
    std::vector<float> _angles;
    engine::Ref<PottedPlant> _pot;
    bool _potting = false;
    int _potted = 0;
};

} // namespace Gruvio

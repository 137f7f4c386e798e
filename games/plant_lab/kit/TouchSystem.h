// TouchSystem: routes every new finger press of the lab to exactly one owner. Objects that want
// touches (the camera, pots, station handles, buttons, the walking plant) are ITouchReceivers
// registered here; once per frame, as the touch library's highest delegate, the system offers
// each new unused press to the receivers from the highest priority down and hands it to the first
// that accepts (which claims it: Used). The receiver then follows the finger with a retained touch
// state (a PanState) taken from the system's pools, which the system steps once per frame for as
// long as someone retains it.
//
// Registration is deferred: additions and removals queue and take effect at the start of the next
// delivery, the last request before it winning. A receiver's place is fixed by its priority when
// it is inserted (equal priorities keep their order of arrival).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/ReusePool.h"
#include "games/plant_lab/base/SingleBehaviour.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchState.h"

#include "engine/core/Ref.h"

#include <climits>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API TouchSystem : public SingleBehaviour<TouchSystem> {
public:
    static constexpr int kDelegatePriority = INT_MAX;
    static constexpr const char* kTwiceLog = "Attempting to add touch receiver ";
    static constexpr const char* kNoLibraryLog =
        "[TouchSystem] No touch library in the scene: the touch system receives no touches";

    using Receiver = std::shared_ptr<ITouchReceiver>;
    std::vector<Receiver> _touchReceivers;
    std::vector<Receiver> _touchReceiversToRemove;
    std::vector<Receiver> _touchReceiversToAdd;
    std::vector<std::shared_ptr<ITouchState>> _touchStates;
    std::unordered_map<std::type_index, std::shared_ptr<IReusePool>> statePool;

    // Queue on the scene's touch system; nothing without one or for a null receiver.
    static void AddTouchReceiver(const Receiver& receiver);
    static void RemoveTouchReceiver(const Receiver& receiver);
    // Managed behaviours that are receivers join and leave through these (the base floor's hook).
    static void InstallReceiverHooks();

    void QueueAddTouchReceiver(const Receiver& r);
    void QueueRemoveTouchReceiver(const Receiver& r);

    // A state of type T from its pool (two to begin with), retained once for the caller and
    // stepped each frame until the caller unretains it.
    template <class T>
    std::shared_ptr<T> AcquireRetainedTouchState() {
        auto& slot = statePool[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<ReusePool<T>>(2, 10, nullptr);
        auto state = static_cast<ReusePool<T>&>(*slot).GetRetainedReusable();
        _touchStates.push_back(state);
        return state;
    }

    // Before the update manager, after the touch library: the states are stepped with this frame's
    // touches before the managed objects tick.
    static constexpr int kExecutionOrder = (kTouchDispatcherExecutionOrder + kUpdateManagerExecutionOrder) / 2;
    static_assert(kTouchDispatcherExecutionOrder < kExecutionOrder && kExecutionOrder < kUpdateManagerExecutionOrder);

    // The touch library's delegate: this frame's touches.
    void OnTouch(const STTouchList& touches);
    bool IsConnected() const { return static_cast<bool>(library); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Connect();
    void Insert(const Receiver& r);

    engine::Ref<GamesKit::Zuduze::DedozaZazad> library;
};

} // namespace Gruvio

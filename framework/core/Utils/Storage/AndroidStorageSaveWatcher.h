// AndroidStorageSaveWatcher: the persistent host of the key-value stores' save routines, on a
// scene object of its own ("AndroidStorageSaveWatcher") kept across scene loads. It also writes
// every store's pending backup when the app pauses or quits, so the last changes are not lost.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace VumoUtils {

class AndroidStorageSaveWatcher : public engine::Component {
public:
    // The live watcher, created on first need; null while the app quits.
    static engine::Ref<AndroidStorageSaveWatcher> Instance();

    // A store's flush, called on pause and quit while the token is alive.
    void AddFlush(std::weak_ptr<std::function<void()>> flush);

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void FlushAll();
    std::vector<std::weak_ptr<std::function<void()>>> m_Flushes;
};

} // namespace VumoUtils

// AndroidStorageSaveWatcher: the persistent host and its pause and quit flushes.
#include "framework/core/Utils/Storage/AndroidStorageSaveWatcher.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace VumoUtils {

namespace {
engine::Ref<AndroidStorageSaveWatcher>& Live() {
    static engine::Ref<AndroidStorageSaveWatcher> live;
    return live;
}
} // namespace

engine::Ref<AndroidStorageSaveWatcher> AndroidStorageSaveWatcher::Instance() {
    auto& live = Live();
    if (!live && !engine::Application::isQuitting()) {
        auto go = engine::GameObject::Create("AndroidStorageSaveWatcher");
        engine::Object::DontDestroyOnLoad(go);
        live = go->AddComponent<AndroidStorageSaveWatcher>();
    }
    return live;
}

void AndroidStorageSaveWatcher::AddFlush(std::weak_ptr<std::function<void()>> flush) {
    m_Flushes.push_back(std::move(flush));
}

void AndroidStorageSaveWatcher::FlushAll() {
    std::erase_if(m_Flushes, [](const auto& f) { return f.expired(); });
    auto flushes = m_Flushes;
    for (auto& weak : flushes)
        if (auto f = weak.lock()) (*f)();
}

void AndroidStorageSaveWatcher::OnApplicationPause(bool paused) {
    if (paused) FlushAll();
}

void AndroidStorageSaveWatcher::OnApplicationQuit() { FlushAll(); }

void AndroidStorageSaveWatcher::OnDestroy() { FlushAll(); }

} // namespace VumoUtils

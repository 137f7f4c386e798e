// Scenes built in code: registration, loading (single or additive, at once or over frames),
// unloading, the active scene and the scene that new objects go to.
#include "engine/core/Scene.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/PlayerLoop.h"
#include "engine/core/internal/SceneRegistry.h"
#include "engine/io/AsciiText.h"

#include <algorithm>

namespace engine {

// A handle of 0 in any of these events stands for no scene. activeSceneChanged carries the old
// scene, then the new one; CreateScene and CreationTarget set the active handle without raising
// it.
Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<Scene, Scene> SceneManager::activeSceneChanged;

// SceneRegistry ------------------------------------------------------------------------------------

SceneRegistry& SceneRegistry::Get() {
    // The instance is never deleted, so destructors that run at process exit can still reach it.
    static SceneRegistry* r = new SceneRegistry();
    return *r;
}

SceneRegistry::SceneData* SceneRegistry::Find(int handle) {
    auto it = scenes.find(handle);
    return it == scenes.end() ? nullptr : &it->second;
}

SceneRegistry::SceneData& SceneRegistry::Create(const std::string& assetPath, const std::string& name,
                                                const std::string& guid) {
    // Handles count up and are not reused, and ResetForTesting leaves the counter alone. A stale
    // Scene value therefore finds nothing instead of a newer scene.
    int h = nextHandle++;
    auto& d = scenes[h];
    d.handle = h;
    d.assetPath = assetPath;
    d.name = name;
    d.guid = guid;
    d.loaded = true;
    loadOrder.push_back(h);
    return d;
}

SceneRegistry::SceneData& SceneRegistry::KeptScene() {
    // Made on first use, and again after a reset has cleared the handle. It is left out of
    // loadOrder, so a single load does not unload it, sceneCount does not count it and lookups by
    // name or path do not find it.
    if (keptHandle == 0 || !Find(keptHandle)) {
        int h = nextHandle++;
        auto& d = scenes[h];
        d.handle = h;
        d.name = "DontDestroyOnLoad";
        d.loaded = true;
        d.keptAcrossLoads = true;
        keptHandle = h;
    }
    return scenes[keptHandle];
}

void SceneRegistry::Remove(int handle) {
    scenes.erase(handle);
    loadOrder.erase(std::remove(loadOrder.begin(), loadOrder.end(), handle), loadOrder.end());
    // The scene loaded earliest of those left takes over, or 0 when none is left. The old scene's
    // data is already erased here, so listeners receive an old scene whose IsValid() is false.
    if (activeHandle == handle) {
        Scene old{handle};
        activeHandle = loadOrder.empty() ? 0 : loadOrder.front();
        SceneManager::activeSceneChanged.Invoke(old, Scene{activeHandle});
    }
}

void SceneRegistry::AddRoot(int sceneHandle, const std::shared_ptr<GameObject>& go, int index) {
    SceneData* d = Find(sceneHandle);
    if (!d) return;
    // An index outside 0 to size, such as the usual -1, appends.
    if (index < 0 || index > static_cast<int>(d->roots.size())) d->roots.push_back(go);
    else d->roots.insert(d->roots.begin() + index, go);
}

std::shared_ptr<GameObject> SceneRegistry::RemoveRoot(GameObject* go) {
    // The list is chosen by the object's current scene handle, so this must run before that handle
    // is changed. Null means the object is not listed as a root there.
    SceneData* d = Find(go->sceneHandle());
    if (!d) return nullptr;
    // From the end: objects made last are the ones most often destroyed soon (effects, probes).
    auto it = std::find_if(d->roots.rbegin(), d->roots.rend(), [go](const auto& p) { return p.get() == go; });
    if (it == d->roots.rend()) return nullptr;
    auto keep = *it;
    // A reverse iterator's base() points one element further on. With roots A, B, C and `it` on B,
    // it.base() is C, while std::next(it).base() is B, the one to erase.
    d->roots.erase(std::next(it).base());
    return keep;
}

std::vector<GameObject*> SceneRegistry::AllRoots() const {
    std::vector<GameObject*> out;
    for (int h : loadOrder) {
        auto it = scenes.find(h);
        if (it == scenes.end()) continue;
        for (auto& r : it->second.roots) out.push_back(r.get());
    }
    // The kept scene is not in loadOrder, so its roots are added separately and come last.
    if (auto it = scenes.find(keptHandle); keptHandle && it != scenes.end()) {
        for (auto& r : it->second.roots) out.push_back(r.get());
    }
    return out;
}

// Two games may both have a scene "Main": a name is looked up first among the scenes of the
// scene bundles loaded now (the game being played has its scene bundle loaded), the bundle loaded
// last first, and only then among every registered scene.
const SceneRegistry::Registration* SceneRegistry::FindRegistration(std::string_view key) const {
    // The exact, case-sensitive asset path wins outright. Only when that fails are asset path,
    // scene path and short name compared without regard to case.
    auto exact = registrations.find(std::string(key));
    if (exact != registrations.end()) return &exact->second;
    std::string k = AsciiLower(key);
    std::vector<const Registration*> matches;
    for (auto& [path, reg] : registrations) {
        if (AsciiLower(reg.assetPath) == k || AsciiLower(reg.scenePath) == k || AsciiLower(reg.name) == k)
            matches.push_back(&reg);
    }
    if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front();
    auto bundles = AssetBundle::GetAllLoadedAssetBundles();
    for (auto b = bundles.rbegin(); b != bundles.rend(); ++b) {
        if (!*b || !(*b)->isLoaded()) continue;
        for (const std::string& scenePath : (*b)->GetAllScenePaths())
            for (const Registration* reg : matches)
                if (AsciiLower(reg->assetPath) == AsciiLower(scenePath)) return reg;
    }
    // No loaded bundle lists any of the matches, so the first one met while walking the
    // registrations is taken.
    return matches.front();
}

// Scene --------------------------------------------------------------------------------------------

bool Scene::IsValid() const { return handle != 0 && SceneRegistry::Get().Find(handle) != nullptr; }
// Differs from IsValid while a scene is torn down: UnloadNow clears the flag first, but the handle
// can be found until Remove.
bool Scene::isLoaded() const {
    auto* d = SceneRegistry::Get().Find(handle);
    return d && d->loaded;
}
std::string Scene::path() const {
    auto* d = SceneRegistry::Get().Find(handle);
    return d ? d->assetPath : std::string();
}
std::string Scene::name() const {
    auto* d = SceneRegistry::Get().Find(handle);
    return d ? d->name : std::string();
}
std::string Scene::guid() const {
    auto* d = SceneRegistry::Get().Find(handle);
    return d ? d->guid : std::string();
}
int Scene::rootCount() const {
    auto* d = SceneRegistry::Get().Find(handle);
    return d ? static_cast<int>(d->roots.size()) : 0;
}
std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> out;
    if (auto* d = SceneRegistry::Get().Find(handle)) {
        for (auto& r : d->roots) out.emplace_back(r);
    }
    return out;
}

// SceneManager -------------------------------------------------------------------------------------

std::string SceneManager::ToScenePath(std::string_view assetPath) {
    if (assetPath.empty()) return {};
    std::string p(assetPath);
    auto slash = p.find('/');
    // The first folder is dropped, so a path without a slash has nothing left and gives an empty
    // result.
    if (slash == std::string::npos) return {};
    p = p.substr(slash + 1);
    auto dot = p.rfind('.');
    auto lastSlash = p.rfind('/');
    // "Assets/Scenes/Main.unity" becomes "Scenes/Main". A dot counts as an extension only after
    // the last slash, so "Assets/v1.2/Main" gives "v1.2/Main".
    if (dot != std::string::npos && (lastSlash == std::string::npos || dot > lastSlash)) p = p.substr(0, dot);
    return p;
}

void SceneManager::RegisterScene(std::string assetPath, Builder builder, std::string guid) {
    // Registering the same asset path again overwrites the earlier entry.
    auto& reg = SceneRegistry::Get().registrations[assetPath];
    reg.assetPath = assetPath;
    reg.scenePath = ToScenePath(assetPath);
    auto slash = reg.scenePath.rfind('/');
    reg.name = slash == std::string::npos ? reg.scenePath : reg.scenePath.substr(slash + 1);
    reg.guid = std::move(guid);
    reg.builder = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view nameOrPath) {
    return SceneRegistry::Get().FindRegistration(nameOrPath) != nullptr;
}

namespace {

void UnloadNow(int handle) {
    auto& reg = SceneRegistry::Get();
    auto* d = reg.Find(handle);
    if (!d) return;
    // Cleared before anything is destroyed, so code that runs during destruction cannot make this
    // scene active or move objects into it: both calls check isLoaded().
    d->loaded = false;
    // Looping over a copy keeps the walk intact when roots leave the scene's own list, and holds
    // each root alive until the loop ends.
    auto roots = d->roots;
    for (auto& r : roots) PlayerLoop::Get().DestroyNow(r.get());
    reg.Remove(handle);
    // Raised after Remove, so listeners can compare the handle but name() and path() already
    // answer empty strings.
    SceneManager::sceneUnloaded.Invoke(Scene{handle});
}

// Creates and builds a scene; its objects wake when the build is complete.
Scene BuildScene(const SceneRegistry::Registration& r, LoadSceneMode mode) {
    auto& reg = SceneRegistry::Get();
    if (mode == LoadSceneMode::Single) {
        // Copied because each UnloadNow erases its handle from loadOrder. With scenes 1, 2, 3 and
        // 1 active, listeners see the active scene go 1 to 2, 2 to 3 and 3 to 0 before the new
        // scene takes over.
        auto order = reg.loadOrder;
        for (int h : order) UnloadNow(h);
    }
    auto& d = reg.Create(r.assetPath, r.name, r.guid);
    int handle = d.handle;
    bool becameActive = false;
    // An additive load also becomes active when there is no living active scene.
    if (mode == LoadSceneMode::Single || reg.activeHandle == 0 || !reg.Find(reg.activeHandle)) {
        int old = reg.activeHandle;
        reg.activeHandle = handle;
        becameActive = true;
        SceneManager::activeSceneChanged.Invoke(Scene{old}, Scene{handle});
    }
    {
        // The block sets the batch's lifetime: it ends before sceneLoaded is raised, so listeners
        // meet objects that have been woken.
        AwakeBatch batch;
        // A stack, because a builder may load another scene: new objects go to the innermost scene
        // being built, and the outer one is the target again after the pop.
        reg.buildTargets.push_back(handle);
        try {
            if (r.builder) r.builder(Scene{handle});
        } catch (const std::exception& e) {
            // A failed build is not rolled back. The scene stays loaded with the objects made so
            // far, and sceneLoaded is still raised.
            Debug::LogError("Building scene " + r.assetPath + " failed: " + e.what());
        }
        reg.buildTargets.pop_back();
    }
    // An additive load beside a living active scene leaves timeSinceLevelLoad running.
    if (becameActive) Time::MarkLevelLoaded();
    SceneManager::sceneLoaded.Invoke(Scene{handle}, mode);
    return Scene{handle};
}

} // namespace

Scene SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    const auto* r = SceneRegistry::Get().FindRegistration(nameOrPath);
    if (!r) {
        Debug::LogError("Scene '" + std::string(nameOrPath) +
                        "' couldn't be loaded because it has not been registered.");
        return {};
    }
    // The listeners and the builder that BuildScene runs may register scenes again, so it works on
    // a copy rather than on the stored entry.
    auto copy = *r;
    return BuildScene(copy, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
    const auto* r = SceneRegistry::Get().FindRegistration(nameOrPath);
    if (!r) {
        Debug::LogError("Scene '" + std::string(nameOrPath) +
                        "' couldn't be loaded because it has not been registered.");
        return nullptr;
    }
    // The name is resolved at the call, so an unknown scene is reported at once. The copy lives in
    // the operation, and registrations changed in later frames do not affect this load.
    auto copy = *r;
    int step = 0;
    return AsyncOperation::Start([copy, mode, step](AsyncOperation& op) mutable {
        // One frame reading, one frame activating: callers see a progress between 0 and 1. A load
        // whose activation is held waits at 0.9 until it is allowed.
        if (step++ == 0) {
            op.SetProgress(0.9f);
            return false;
        }
        if (!op.allowSceneActivation()) return false;
        BuildScene(copy, mode);
        return true;
    });
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    if (!scene.IsValid() || scene.handle == SceneRegistry::Get().keptHandle) {
        Debug::LogError("Unloading an invalid scene.");
        return nullptr;
    }
    int handle = scene.handle;
    return AsyncOperation::Start([handle](AsyncOperation&) {
        // If the scene was unloaded in the meantime, UnloadNow finds nothing and the operation
        // still completes.
        UnloadNow(handle);
        return true;
    });
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
    // No match gives handle 0, which the other overload logs and answers with null.
    return UnloadSceneAsync(GetSceneByPath(nameOrPath));
}

Scene SceneManager::CreateScene(std::string name) {
    auto& d = SceneRegistry::Get().Create("", name, "");
    // Becomes active only when no scene is; neither sceneLoaded nor activeSceneChanged is raised.
    if (SceneRegistry::Get().activeHandle == 0) SceneRegistry::Get().activeHandle = d.handle;
    return Scene{d.handle};
}

Scene SceneManager::GetActiveScene() { return Scene{SceneRegistry::Get().activeHandle}; }

bool SceneManager::SetActiveScene(Scene scene) {
    auto& reg = SceneRegistry::Get();
    // The kept scene can't be active, so new objects never land in it by default.
    if (!scene.isLoaded() || scene.handle == reg.keptHandle) return false;
    if (reg.activeHandle != scene.handle) {
        Scene old{reg.activeHandle};
        reg.activeHandle = scene.handle;
        activeSceneChanged.Invoke(old, scene);
    }
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(SceneRegistry::Get().loadOrder.size()); }

Scene SceneManager::GetSceneAt(int index) {
    auto& order = SceneRegistry::Get().loadOrder;
    if (index < 0 || index >= static_cast<int>(order.size())) return {};
    return Scene{order[static_cast<size_t>(index)]};
}

std::vector<Scene> SceneManager::GetLoadedScenes() {
    std::vector<Scene> out;
    for (int h : SceneRegistry::Get().loadOrder) out.push_back(Scene{h});
    return out;
}

// Looks only at loaded scenes, ignores case, and takes the one loaded earliest when several match.
// GetSceneByName below compares case and the name alone.
Scene SceneManager::GetSceneByPath(std::string_view key) {
    auto& reg = SceneRegistry::Get();
    std::string k = AsciiLower(key);
    for (int h : reg.loadOrder) {
        auto* d = reg.Find(h);
        if (!d) continue;
        if (AsciiLower(d->assetPath) == k || AsciiLower(ToScenePath(d->assetPath)) == k || AsciiLower(d->name) == k)
            return Scene{h};
    }
    return {};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    auto& reg = SceneRegistry::Get();
    for (int h : reg.loadOrder) {
        auto* d = reg.Find(h);
        if (d && d->name == name) return Scene{h};
    }
    return {};
}

Scene SceneManager::DontDestroyOnLoadScene() { return Scene{SceneRegistry::Get().KeptScene().handle}; }

Scene SceneManager::CreationTarget() {
    auto& reg = SceneRegistry::Get();
    // The scene being built comes first, even if another is active. With neither, an "Untitled"
    // scene is made, so an object created before any load still has a home.
    if (!reg.buildTargets.empty()) return Scene{reg.buildTargets.back()};
    if (reg.activeHandle == 0 || !reg.Find(reg.activeHandle)) {
        auto& d = reg.Create("", "Untitled", "");
        reg.activeHandle = d.handle;
    }
    return Scene{reg.activeHandle};
}

void SceneManager::MoveGameObjectToScene(const Ref<GameObject>& go, Scene scene) {
    if (!go || !scene.isLoaded()) return;
    Transform* t = go->transformPtr();
    if (t->parentPtr()) {
        Debug::LogError("Only root objects can be moved to another scene.");
        return;
    }
    auto& reg = SceneRegistry::Get();
    // Must come before SetSceneRecursive, since RemoveRoot finds the list through the old scene
    // handle.
    auto keep = reg.RemoveRoot(go.get());
    if (!keep) keep = go.shared();
    go->SetSceneRecursive(scene.handle);
    reg.AddRoot(scene.handle, keep);
}

void SceneManager::ResetForTesting(bool forgetRegistrations) {
    auto& reg = SceneRegistry::Get();
    auto roots = reg.AllRoots();
    // Roots are destroyed while their scenes still exist, those of the kept scene included.
    // sceneUnloaded is not raised, and event subscribers stay.
    for (GameObject* r : roots) PlayerLoop::Get().DestroyNow(r);
    reg.scenes.clear();
    reg.loadOrder.clear();
    reg.activeHandle = 0;
    reg.keptHandle = 0;
    reg.buildTargets.clear();
    if (forgetRegistrations) reg.registrations.clear();
}

} // namespace engine

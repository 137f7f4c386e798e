/*
 * Turns bundle entries into objects and keeps each one under its entry index, so that repeated
 * loads share one object. A key is resolved to candidate entries, which are imported in turn until
 * one fits the wanted type; data decoded ahead by a prefetch is used up by that import. Objects
 * stay owned here until a release pass finds that nothing else holds them. Clearing the store
 * moves those still in use to a list shared by all stores, which has its own release pass.
 */
#include "engine/core/internal/AssetStore.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <algorithm>

namespace engine {

std::vector<const BundleEntry*> AssetStore::Candidates(std::string_view key, Lookup lookup) const {
    if (!m_File) return {};
    if (lookup == Lookup::ResourcePath) return m_File->FindResources(key);
    // A full path match hides bare name matches; the name is tried only when no path fits.
    auto byPath = m_File->FindAll(key);
    if (!byPath.empty()) return byPath;
    return m_File->FindAllByName(key);
}

bool AssetStore::Contains(std::string_view key, Lookup lookup) const { return !Candidates(key, lookup).empty(); }

bool AssetStore::Prefetch(std::string_view key, Lookup lookup) {
    bool started = false;
    for (const BundleEntry* e : Candidates(key, lookup)) {
        const AssetDecoderFn* decoder = AssetImporters::FindDecoder(e->kind());
        if (!decoder || m_Fetched.count(e->index)) continue;
        if (auto it = m_Imported.find(e->index); it != m_Imported.end() && it->second) continue;
        std::vector<uint8_t> bytes;
        // The file is read on the calling thread and only the decoding moves to the worker. An
        // entry that cannot be read is passed over here, and a later import reads it again and
        // reports the error.
        if (!m_File->ReadEntry(*e, bytes)) continue;
        // The worker gets its own copy of the decoder and takes over the bytes, so it shares
        // nothing with the store. Dropping the last future of a std::async task waits for that
        // task to end.
        m_Fetched.emplace(e->index, std::async(std::launch::async, *decoder, std::move(bytes)).share());
        started = true;
    }
    return started;
}

Ref<Object> AssetStore::Import(const BundleEntry& entry, std::string* error) {
    auto it = m_Imported.find(entry.index);
    if (it != m_Imported.end() && it->second) return it->second;
    std::vector<uint8_t> data;
    std::shared_ptr<const void> decoded;
    if (auto fetched = m_Fetched.find(entry.index); fetched != m_Fetched.end()) {
        // Waits here if the worker is still decoding. The result is then removed, as it serves one
        // import only.
        decoded = fetched->second.get();
        m_Fetched.erase(fetched);
    }
    // (what was decoded ahead needs no bytes; what could not be is read again, and its import says why)
    if (!decoded) {
        // Read straight into what the importers take: a table can be megabytes.
        IoResult read = m_File->ReadEntry(entry, data);
        if (!read) {
            if (error) *error = read.error();
            return nullptr;
        }
    }
    AssetImportContext ctx;
    ctx.decoded = std::move(decoded);
    ctx.path = entry.path();
    ctx.kind = entry.kind();
    ctx.loadDependency = [this](std::string_view path, const Type& type) {
        return Load(path, type, Lookup::PathOrName);
    };
    Ref<Object> obj = AssetImporters::Import(data, ctx);
    if (!obj) {
        if (error) *error = ctx.error;
        return nullptr;
    }
    // Only a successful import is remembered, so a failed entry is tried again at the next load.
    m_Imported[entry.index] = obj;
    return obj;
}

Ref<Object> AssetStore::Load(std::string_view key, const Type& type, Lookup lookup, std::string* error) {
    auto candidates = Candidates(key, lookup);
    if (candidates.empty()) {
        if (error) *error = "no asset named " + std::string(key);
        return nullptr;
    }
    // Components are not stored as assets of their own: a request for one looks for a template's
    // object first and then takes the component from it.
    const Type& wanted = type.IsComponent() ? Type::Of<GameObject>() : type;
    std::string lastError;
    for (const BundleEntry* e : candidates) {
        // Skip kinds that cannot give the wanted type without importing them.
        if (wanted.IsGameObject() && e->kind() != "template") continue;
        std::string err;
        Ref<Object> obj = Import(*e, &err);
        // A failed import does not end the search; its text is reported only if no later candidate
        // fits.
        if (!obj) {
            lastError = err;
            continue;
        }
        // A request for the base type accepts whatever was imported. An object of the wrong type
        // is skipped but stays cached for later loads.
        if (!wanted.IsInstance(obj.get()) && wanted.FullName() != "engine.Object") continue;
        if (type.IsComponent()) {
            auto go = obj.As<GameObject>();
            return go ? Ref<Object>(go->GetComponent(type)) : nullptr;
        }
        return obj;
    }
    if (error)
        *error = lastError.empty() ? "no asset of type " + type.FullName() + " at " + std::string(key) : lastError;
    return nullptr;
}

std::vector<Ref<Object>> AssetStore::LoadAll(std::string_view key, const Type& type, Lookup lookup) {
    std::vector<Ref<Object>> out;
    for (const BundleEntry* e : Candidates(key, lookup)) {
        Ref<Object> obj = Import(*e, nullptr);
        if (obj && (type.IsInstance(obj.get()) || type.FullName() == "engine.Object")) out.push_back(obj);
    }
    return out;
}

namespace {
// A template is in use while anything outside it holds one of its objects or components (a
// settings component kept by a service keeps its template, as any reference does).
bool TemplateHeldFromOutside(const GameObject& go) {
    // The object's own list accounts for one reference to each component, so a second one must
    // come from elsewhere. Children are counted the same way, level by level; the root's own count
    // is checked by the caller.
    for (auto& c : go.components())
        if (c.use_count() > 1) return true;
    if (Transform* t = go.transformPtr()) {
        for (auto& child : t->childObjects())
            if (child.use_count() > 1 || TemplateHeldFromOutside(*child)) return true;
    }
    return false;
}

bool Unused(const Ref<Object>& obj) {
    if (!obj) return true;
    // The one reference allowed is that of the container being examined, so callers must pass its
    // element and not a copy, which would raise the count to 2.
    if (obj.shared().use_count() != 1) return false;
    if (auto go = dynamic_cast<const GameObject*>(obj.get())) return !TemplateHeldFromOutside(*go);
    return true;
}
} // namespace

// Dropping an object can free the last outside reference to one already visited, say a texture
// held by a material. That one goes only in a later pass, and a true result tells that another
// pass may find more.
bool AssetStore::ReleaseUnused() {
    bool dropped = false;
    for (auto it = m_Imported.begin(); it != m_Imported.end();) {
        if (Unused(it->second)) {
            it = m_Imported.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    return dropped;
}

namespace {
// Objects of an unloaded store that something still uses; kept until nothing does.
std::vector<Ref<Object>>& Orphans() {
    static auto* list = new std::vector<Ref<Object>>();
    return *list;
}
} // namespace

// Without destruction, objects that others hold directly become orphans too; the rest end with the
// clear below.
void AssetStore::Clear(bool destroyObjects) {
    for (auto& [i, obj] : m_Imported) {
        if (!obj) continue;
        if (destroyObjects) Object::DestroyImmediate(obj);
        // A template whose components are still used lives on (the store was its only owner).
        else if (!Unused(obj)) Orphans().push_back(obj);
    }
    m_Imported.clear();
}

bool AssetStore::ReleaseUnusedOrphans() {
    auto& list = Orphans();
    auto before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Object>& o) { return Unused(o); }), list.end());
    return list.size() != before;
}

void AssetStore::Forget(const Object* obj) {
    for (auto it = m_Imported.begin(); it != m_Imported.end(); ++it) {
        // Compares addresses without reading the object. Erasing gives up the store's reference,
        // so the next load of that entry imports it afresh.
        if (it->second.get() == obj) {
            m_Imported.erase(it);
            return;
        }
    }
}

} // namespace engine

// ProxyTexture: one picture authored in three resolutions, of which the device loads one: the high
// one when its filter passed, else the medium one when its filter passed, else the default one.
// The names are scoped asset paths without their extension; the texture is loaded on first use and
// kept until Unload. A name the game's asset map does not know, or an asset that is not a texture,
// leaves it without a texture (null), logged once per name. A game whose proxies follow another filter
// model overrides the two choice hooks; one that wants a missing picture tried again sets
// reloadWhileMissing. UseProxyTexture puts one on its
// renderer's material when it starts.
#pragma once

#include "games/kit/screen/Export.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <functional>
#include <string>

namespace engine {
class Texture2D;
}

namespace GamesKit::Zuduze {

class GAMES_KIT_SCREEN_API ProxyTexture : public engine::ScriptableObject {
public:
    // Loads a texture by its scoped name (no extension); null when there is none.
    using TextureLoader = std::function<engine::Ref<engine::Texture2D>(const std::string& name)>;

    engine::Ref<DeviceLockFilter> HighResFilter; // may be null
    engine::Ref<DeviceLockFilter> MediumResFilter;
    std::string HighResTexture;
    std::string MediumResTexture;
    std::string DefaultResTexture;

    // The name this device loads.
    const std::string& ChosenName() const;
    // The kept texture, loading it first when there is none yet.
    engine::Ref<engine::Texture2D> GetTexture();
    // Loads the chosen name now (a texture loaded before is let go first).
    void Load();
    // Lets the texture go through the engine; the next GetTexture loads it again.
    void Unload();
    bool IsLoaded() const { return loaded; }

    // Loads through the game's scoped asset map: the name with ".png", then with ".svg" (the map's
    // key carries the source's extension; the content build draws the vector art into textures).
    static engine::Ref<engine::Texture2D> LoadScoped(const std::string& name);
    // Tests and tools: how this texture is loaded (LoadScoped when empty).
    TextureLoader loader;
    // GetTexture tries to load again while there is no texture (a name not there yet).
    bool reloadWhileMissing = false;

protected:
    // Whether the device takes the high (or the medium) picture; by default the two filters above.
    virtual bool HighResPasses() const { return HighResFilter && HighResFilter->Passed(); }
    virtual bool MediumResPasses() const { return MediumResFilter && MediumResFilter->Passed(); }

private:
    engine::Ref<engine::Texture2D> texture;
    bool loaded = false;
    std::string loggedMissing;
};

// Sets the main texture of its renderer's material to its ProxyTexture's when it starts.
class GAMES_KIT_SCREEN_API UseProxyTexture : public engine::Component {
public:
    engine::Ref<ProxyTexture> Texture;
    void Start() override;
};

} // namespace GamesKit::Zuduze

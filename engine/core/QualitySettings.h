// QualitySettings: the named quality levels and the knobs each one sets: screen multisampling,
// shadows and their map size, the particle budget, texture quality, the low-memory mesh copies
// and the bones per vertex; and the vertical sync of the shown frames. The device profile
// (engine/input/DeviceProfile.h) picks a level at start; game code may switch levels or single knobs later. The window,
// the shadow pass and the particle systems read the knobs here and hear `changed`; this file owns no feature itself.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Delegate.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
// Bones that may move one vertex.
enum class SkinWeights { OneBone = 1, TwoBones = 2, FourBones = 4, Unlimited = 255 };

ENGINE_CORE_API const char* ToString(ShadowQuality q);
ENGINE_CORE_API const char* ToString(ShadowResolution r);
inline void PrintTo(ShadowQuality q, std::ostream* os) { *os << ToString(q); }
inline void PrintTo(ShadowResolution r, std::ostream* os) { *os << ToString(r); }

// What one level sets.
struct QualityLevel {
    std::string name;
    int antiAliasing = 0; // screen samples: 0 (off), 2, 4 or 8
    ShadowQuality shadows = ShadowQuality::Disable;
    ShadowResolution shadowResolution = ShadowResolution::Low;
    float maxParticlesFactor = 1.0f; // particle systems emit at most this share of their maxParticles
    int masterTextureLimit = 0;      // mip levels dropped from every texture: 0 full size, 1 half...
    bool lowMemoryMeshes = false;    // load the simplified ".low.mesh" copies
    SkinWeights skinWeights = SkinWeights::FourBones;
    float shadowDistance = 40.0f; // how far from the camera the main light's shadow reaches
};

class ENGINE_CORE_API QualitySettings {
public:
    // The levels, lowest first, and their names ("Very Low" ... "Ultra").
    static const std::vector<QualityLevel>& levels();
    static std::vector<std::string> names();
    // The index of a level by name (case-insensitive); -1 when there is none.
    static int IndexOf(const std::string& name);

    static int GetQualityLevel();
    // Takes every knob of the level; an index outside the levels is clamped into them (with a
    // warning). `applyExpensiveChanges` is kept for callers; the knobs always change at once.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

    // Screen samples, 0 (off), 2, 4 or 8: any other count is taken as the next lower one.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);
    static ShadowQuality shadows();
    static void SetShadows(ShadowQuality quality);
    static ShadowResolution shadowResolution();
    static void SetShadowResolution(ShadowResolution resolution);
    // The side of the main light's shadow map in texels for the resolution: 512 ... 4096.
    static int shadowMapSize();
    // World units from the camera that shadows are drawn to: at least 0.1 (40 for a value that
    // is not finite).
    static float shadowDistance();
    static void SetShadowDistance(float distance);
    // Share (0..1) of a particle system's maxParticles it may keep alive.
    static float maxParticlesFactor();
    static void SetMaxParticlesFactor(float factor);
    // A system's own limit scaled by the budget, at least 1 for a system that allows any.
    static int ParticleBudget(int maxParticles);
    static int masterTextureLimit();
    static void SetMasterTextureLimit(int mipsDropped);
    static bool lowMemoryMeshes();
    static void SetLowMemoryMeshes(bool on);
    static SkinWeights skinWeights();
    static void SetSkinWeights(SkinWeights weights);

    // Display refreshes each shown frame waits for: 0 (no wait, the frame rate alone paces the
    // loop, Application::targetFrameRate) to 4; counts outside are clamped. A window applies it
    // to its swaps; a headless screen swaps nothing and ignores it. It belongs to no level:
    // SetQualityLevel leaves it.
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // The mesh file to load for `path`: its ".low.mesh" sibling when low-memory meshes are on
    // and that file exists, else `path` itself.
    static std::filesystem::path MeshFileFor(const std::filesystem::path& path);

    // Raised after any knob changed (once per SetQualityLevel).
    static Event<> changed;

    // Back to the default level ("Medium": no screen multisampling) and no listeners.
    static void ResetForTesting();
};

} // namespace engine

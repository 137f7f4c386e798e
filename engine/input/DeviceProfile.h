// DeviceProfile: the device the app pretends to run on, read from JSON: screen size and density,
// safe area, memory and its class, and the quality level. The engine ships a phone, a tablet and
// a low-memory phone (engine/input/devices/); `--device NAME|PATH` on the app's command line or
// the developer overlay picks one, and Apply hands its facts to Screen, SystemInfo and
// QualitySettings. A test binary run with PIPKIN_TEST_DEVICE=NAME|PATH starts every case on that
// device (applied after the process state is put back).
//
// A profile file is one JSON object:
//
//     { "name": "phone", "width": 1334, "height": 750, "dpi": 326,
//       "safeArea": { "x": 44, "y": 21, "width": 1246, "height": 729 },
//       "systemMemoryMB": 2048, "graphicsMemoryMB": 512, "memoryClass": "normal",
//       "qualityLevel": "High", "graphicsDevice": "Adreno (TM) 618" }
//
// "name", "width", "height" and "dpi" are required (a dpi of 0 is a screen that reports none);
// the rest may be left out: the whole screen is safe, the machine's memory is kept, the class
// follows the memory (under 700 MB of system and graphics memory together is "low") and the
// level is the default one; without "graphicsDevice" the chip is the one the driver names (with it,
// the game's device filters see the phone's chip while the desktop's draws). Sizes are pixels of the wide shape with
// the origin at the lower left; on a tall screen the safe area turns with the device. Any other field, a wrong type or
// a value out of range refuses the whole file.
#pragma once

#include "engine/input/Export.h"

#include "engine/core/Math.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class MemoryClass { Low, Normal, High };

ENGINE_INPUT_API const char* ToString(MemoryClass memoryClass);
inline void PrintTo(MemoryClass memoryClass, std::ostream* os) { *os << ToString(memoryClass); }

struct ENGINE_INPUT_API DeviceProfile {
    std::string name = "default";
    // Unset in the default profile, which leaves the machine's own facts alone.
    std::optional<int> width, height;
    std::optional<float> dpi;
    std::optional<Rect> safeArea;
    std::optional<int> systemMemoryMB, graphicsMemoryMB;
    MemoryClass memoryClass = MemoryClass::Normal;
    std::optional<int> qualityLevel;           // index into QualitySettings::levels()
    std::optional<std::string> graphicsDevice; // 1 to 128 printable characters

    // The desktop as it is: no size, density, memory or level of its own.
    static DeviceProfile Default();
    // A profile from JSON text; nullopt with the reason in `error` when the text is not one.
    static std::optional<DeviceProfile> Parse(std::string_view json, std::string& error);
    // The names of the shipped profiles ("low-memory", "phone", "tablet").
    static std::vector<std::string> ShippedNames();
    // A shipped profile by name, else the JSON file at that path. When neither gives a profile the
    // reason is logged as an error (and put in `error`) and the default profile is returned.
    static DeviceProfile Load(const std::string& nameOrPath, std::string* error = nullptr);

    // Makes the profile the current one and reports its facts: the screen's size (keeping a tall
    // screen tall, which resizes the window when there is one), density and safe area, the memory
    // sizes, the graphics chip and the quality level; a low memory class also turns the low-memory meshes on.
    static void Apply(const DeviceProfile& profile);
    // The profile applied last; the default one until then.
    static const DeviceProfile& current();

    bool operator==(const DeviceProfile&) const = default;
};

} // namespace engine

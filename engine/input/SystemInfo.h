// SystemInfo: plain facts about the machine the app runs on, for device filters, analytics and
// bug reports. Read from the operating system on first use; the renderer fills in the graphics
// facts once its context exists; tests and tools may set any of them.
#pragma once

#include "engine/input/Export.h"

#include <string>

namespace engine {

class ENGINE_INPUT_API SystemInfo {
public:
    // The machine's model as its firmware names it ("Vendor Product"), else "Linux PC".
    static const std::string& deviceModel();
    // The host name the user gave the machine.
    static const std::string& deviceName();
    // The graphics chip as the driver names it; empty until the renderer reports it.
    static const std::string& graphicsDeviceName();
    // Largest texture side the renderer accepts; 0 until the renderer reports it.
    static int maxTextureSize();
    // Installed memory in megabytes.
    static int systemMemorySize();
    // Memory of the graphics chip in megabytes; 0 until the driver or a device profile reports it
    // (a desktop's shared-memory chip has none of its own).
    static int graphicsMemorySize();
    // Logical processors, at least 1.
    static int processorCount();
    // Kernel name and release, with the distribution's name when known ("Linux 6.1.0 (Debian ...)").
    static const std::string& operatingSystem();
    // 32 lower-case hex digits made once per user and kept in the persistent data folder in
    // "device_id", standing in for the device's identifier. A missing or damaged file gets a new
    // identifier; if it cannot be saved the identifier lasts for this run.
    static const std::string& deviceUniqueIdentifier();
    // Sensors and outputs a desktop lacks.
    static bool supportsAccelerometer() { return false; }
    static bool supportsGyroscope() { return false; }
    static bool supportsLocationService() { return false; }
    static bool supportsVibration() { return false; }

    // [Renderer] Graphics facts, once known.
    static void SetGraphicsDeviceName(std::string name);
    static void SetMaxTextureSize(int size);
    // [Tests and tools] Pretend to be another device.
    static void SetDeviceModel(std::string model);
    static void SetSystemMemorySize(int megabytes);
    static void SetGraphicsMemorySize(int megabytes);
    static void SetProcessorCount(int count);

    // Forgets every cached and set value; the next query reads the system again.
    static void ResetForTesting();
};

} // namespace engine

// PlayerPrefs: the engine's persistent key-value preferences (integers, floats, strings).
// Values live in an in-memory table loaded on first use from persistentDataPath()/prefs.sqlite
// (SQLite, WAL journal, synchronous FULL). Writes stay in memory until Save() or Flush(); the
// frame loop flushes at the end of every frame with changes, on pause and on quit. Each flush
// is one transaction, so a crash leaves either all of a frame's changes or none of them.
// A read with another type than the stored one gives the default, as the engine always did.
// A damaged file is kept aside and what still reads of it carries on; a file in a folder that
// takes no writes is read for the run and changes are not saved (logged once).
// Thread-safe; meant for the main thread.
#pragma once

#include "engine/io/Export.h"

#include <string>
#include <string_view>

namespace engine {

class ENGINE_IO_API PlayerPrefs {
public:
    static int GetInt(std::string_view key) { return GetInt(key, 0); }
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);

    static float GetFloat(std::string_view key) { return GetFloat(key, 0.0f); }
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);

    static std::string GetString(std::string_view key) { return GetString(key, std::string_view()); }
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes pending changes now, unless saves are held (below).
    static void Save();
    // Writes pending changes in one transaction; true when nothing is left pending. On failure
    // the changes stay pending for the next flush and the failure is logged.
    static bool Flush();
    static bool HasUnsavedChanges();
    // While held, Save() leaves the changes pending for the next Flush() (the frame loop's at the
    // end of the frame, on pause or on quit). The engine holds them while it starts, so the few
    // values the start writes go to disk in one transaction after the first picture instead of
    // one synced transaction each before it.
    static void HoldSaves(bool held);

    // Closes the database and forgets every value and pending change, so the next use opens
    // the file under the then-current data folder.
    static void ResetForTesting();
};

} // namespace engine

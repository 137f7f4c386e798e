// AtomicFile: whole-file reads and crash-safe whole-file writes. A write goes to a temporary file
// in the same folder, is flushed to the disk, renamed over the target and the folder is flushed,
// so after a crash or power loss the target holds either the old bytes or the new, never a mix.
// Every save in the app goes through here.
#pragma once

#include "engine/io/Export.h"

#include "engine/io/IoResult.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class ENGINE_IO_API AtomicFile {
public:
    // Creates missing parent folders. The new file gets the usual permissions (0666 less umask).
    static IoResult Write(const std::filesystem::path& path, std::string_view bytes);
    // The same for secrets: the file is readable and writable by its owner alone (0600) from the
    // moment it is made, before any byte is in it.
    static IoResult WriteUserOnly(const std::filesystem::path& path, std::string_view bytes);
    // Reads every byte of a regular file into bytes (replaced; cleared on failure).
    static IoResult Read(const std::filesystem::path& path, std::string& bytes);
    // Flushes a folder's entries (after a rename into it) so the rename survives a power loss.
    static IoResult SyncFolder(const std::filesystem::path& folder);
    // Opens a new, uniquely named temporary file beside target for writing; returns its
    // descriptor (or -1) and its path. Callers that stream into a file use this, then
    // fsync, close and rename it themselves.
    static int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& tempPath,
                                     std::string* error);
    // True for a name CreateTemporaryBeside makes: "." + the target's name + ".tmp-" + 8 letters
    // or digits.
    static bool IsTemporaryName(const std::string& fileName);
    // Removes what killed writes left in folder and its sub-folders: regular files with a
    // temporary name, last written before this process started (a write still running in another
    // process is newer and stays). Returns how many went.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
};

} // namespace engine

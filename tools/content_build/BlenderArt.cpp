// BlenderArt: finding the scripts, the cache key, running Blender and writing the mesh files.
#include "tools/content_build/BlenderArt.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Hash128.h"
#include "tools/content_build/GltfModel.h"
#include "tools/content_build/ToolRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pipkin::content {

namespace fs = std::filesystem;

// The same message answers three cases: no such program was found, stat cannot reach the one
// found, or a pipe to it cannot be opened.
const char* const kBlenderMissing =
    "Blender is needed to build the 3-D art and was not found: install the Debian package 'blender' "
    "(tools/install-deps.sh)";

namespace {

// A file that cannot be opened reads as empty text, not as an error. BlenderVersion leans on this:
// with no kept version file the text has no newline, so Blender is asked.
std::string ReadWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first module name of each "import a, b" and "from a.b import c" line of a Python text.
std::vector<std::string> ImportedNames(const std::string& text) {
    // Group 1 is filled by the "from" form and group 2 by the "import" form, whose list stops at a
    // "#" so that a trailing comment adds no names.
    static const std::regex line(R"(^[ \t]*(?:from[ \t]+([A-Za-z_]\w*)[\w.]*[ \t]+import|import[ \t]+([^#\n]+)))",
                                 std::regex::multiline);
    static const std::regex name(R"(([A-Za-z_]\w*)[\w.]*(?:[ \t]+as[ \t]+\w+)?)");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched) {
            names.push_back((*it)[1].str());
            continue;
        }
        // The list may name several modules with dots and aliases: "a.b as c, d" gives "a" and
        // then "d". The alias is matched along with its module so that "c" is not taken for a
        // module.
        const std::string list = (*it)[2].str();
        for (auto n = std::sregex_iterator(list.begin(), list.end(), name); n != std::sregex_iterator(); ++n)
            names.push_back((*n)[1].str());
    }
    return names;
}

// What a model's cache key covers: the script and every module of ours it imports, directly or
// through another (looked up beside the script and in the art folder above it), each once, in
// the order met. Standard and Blender modules are not files there and so are left out.
std::string ScriptAndItsModules(const fs::path& script) {
    const fs::path dirs[] = {script.parent_path(), script.parent_path().parent_path()};
    std::vector<fs::path> pending{script};
    std::vector<fs::path> seen;
    std::string all;
    while (!pending.empty()) {
        const fs::path file = pending.back();
        pending.pop_back();
        // The check is made when a file is taken off the stack, so a module queued twice is read
        // once and two modules that import each other do not loop for ever.
        if (std::find(seen.begin(), seen.end(), file) != seen.end()) continue;
        seen.push_back(file);
        const std::string text = ReadWhole(file);
        // The file name goes in with the text, so renaming a module changes the key even when its
        // bytes stay the same.
        all += file.filename().string() + "\n" + text + "\n";
        const auto names = ImportedNames(text);
        // The stack gives back the last path pushed, so the names go on in reverse for the first
        // import to be read first. The script's own folder is tried before the one above it, and
        // the first hit ends the search.
        for (auto n = names.rbegin(); n != names.rend(); ++n)
            for (const fs::path& dir : dirs)
                if (fs::path module = dir / (*n + ".py"); fs::is_regular_file(module)) {
                    pending.push_back(module);
                    break;
                }
    }
    return all;
}

// The program's path: as given when it has a slash, else the first match on PATH.
fs::path FindProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) return fs::exists(program) ? fs::path(program) : fs::path();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    // The bound includes dirs.size() so that the last folder, which has no ':' after it, is still
    // taken. With "/a::/b" the parts are "/a", an empty one that the end > start test passes over,
    // and "/b".
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        fs::path candidate = fs::path(dirs.substr(start, end - start)) / program;
        if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// Blender's version line, asked once per installed binary: the answer is kept in the cache under
// the binary's size and time, so a warm build starts no Blender at all.
bool BlenderVersion(const fs::path& blender, const fs::path& cache, std::string& version, std::string& error) {
    struct stat st {};
    if (::stat(blender.c_str(), &st) != 0) {
        error = kBlenderMissing;
        return false;
    }
    // stat follows links and canonical resolves them, so the path, size and time all describe the
    // real binary. Replacing it behind an unchanged link still gives a new stamp.
    const std::string stamp = fs::canonical(blender).string() + " " + std::to_string(st.st_size) + " " +
                              std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    const fs::path file = cache / "blender-version.txt";
    const std::string kept = ReadWhole(file);
    // The kept file is the stamp, a newline and the version. Any difference in the first line
    // means another binary, and the kept answer is then ignored and later overwritten.
    if (const size_t nl = kept.find('\n'); nl != std::string::npos && kept.substr(0, nl) == stamp) {
        version = kept.substr(nl + 1);
        return true;
    }
    // The command is fixed: the program found above, quoted, and one option.
    std::string command = "'" + blender.string() + "' --version 2>/dev/null";
    // The path stands between single quotes in a shell command, so a quote inside it would end the
    // quoting early. This test must come before popen.
    if (blender.string().find('\'') != std::string::npos) {
        error = "the Blender path holds a quote";
        return false;
    }
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        error = kBlenderMissing;
        return false;
    }
    char line[256] = {};
    std::string first = std::fgets(line, sizeof line, pipe) ? line : "";
    // The rest of the output is read to its end so that Blender does not write into a closed pipe,
    // which could make it exit with a failure.
    while (std::fgets(line, sizeof line, pipe)) {}
    const int rc = ::pclose(pipe);
    if (rc != 0 || first.rfind("Blender ", 0) != 0) {
        error = "'" + blender.string() + " --version' did not answer as Blender does";
        return false;
    }
    version = first.substr(0, first.find_last_not_of("\r\n") + 1);
    const std::string text = stamp + "\n" + version;
    if (!engine::AtomicFile::Write(file, text).ok()) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

// A file that already holds these bytes is not written at all, so its modification time stays as
// it was and nothing that depends on it looks out of date.
bool WriteIfChanged(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::string text(bytes.begin(), bytes.end());
    if (fs::exists(path) && ReadWhole(path) == text) return true;
    if (!engine::AtomicFile::Write(path, text).ok()) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int BlenderArtReport::scriptsRun() const {
    return static_cast<int>(std::count_if(models.begin(), models.end(), [](const auto& m) { return m.ranScript; }));
}

bool BuildBlenderArt(const BlenderArtOptions& options, BlenderArtReport& report, std::string& error) {
    std::vector<fs::path> scripts;
    for (const fs::path& art : options.artFolders) {
        // The error code keeps an art folder without a models folder from throwing; it just adds
        // no scripts.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(art / "models", ec))
            if (entry.is_regular_file() && entry.path().extension() == ".py") scripts.push_back(entry.path());
    }
    // Folder iteration has no fixed order, so sorting gives the same order of work and of report
    // entries on every run.
    std::sort(scripts.begin(), scripts.end());
    // This comes before the search for Blender, so a project with no art scripts builds on a
    // machine without it.
    if (scripts.empty()) return true;
    std::error_code ec;
    fs::create_directories(options.outFolder, ec);
    fs::create_directories(options.cacheFolder, ec);
    const fs::path blender = FindProgram(options.blender);
    if (blender.empty()) {
        error = kBlenderMissing;
        return false;
    }
    std::string version;
    if (!BlenderVersion(blender, options.cacheFolder, version, error)) return false;
    for (const fs::path& script : scripts) {
        BlenderArtModel model;
        model.name = script.stem().string();
        // Blender's version is hashed with the sources, so a new Blender makes every model's key
        // miss and each script run again.
        const std::string key = engine::Hash128::Compute(version + "\n" + ScriptAndItsModules(script)).ToString();
        const fs::path glb = options.cacheFolder / (model.name + "-" + key + ".glb");
        auto start = std::chrono::steady_clock::now();
        if (!fs::exists(glb)) {
            model.ranScript = true;
            // The script writes under a name that is no cache key. Only a run that succeeded is
            // renamed to the keyed name, so an interrupted export is never taken for a cached
            // model.
            const fs::path part = options.cacheFolder / (model.name + ".part.glb");
            const fs::path log = options.cacheFolder / (model.name + ".log");
            std::string said;
            auto rc = RunTool({blender.string(), "-b", "--factory-startup", "--python-exit-code", "1", "-P",
                               script.string(), "--", part.string()},
                              false, log, said);
            if (rc != ToolRunResult::Succeeded || !fs::exists(part)) {
                error = "the art script " + script.string() + " failed" + (said.empty() ? "" : ": " + said);
                return false;
            }
            fs::rename(part, glb, ec);
            if (ec) {
                error = "cannot keep " + glb.string();
                return false;
            }
            // Older versions of this model are of no more use.
            for (const auto& entry : fs::directory_iterator(options.cacheFolder, ec)) {
                const std::string f = entry.path().filename().string();
                // The length test leaves 32 characters for the key, after the hyphen and before
                // ".glb". It also protects other models: for "cat", the file of a model "cat-big"
                // starts with "cat-" too but is longer.
                if (entry.path() != glb && f.size() == model.name.size() + 37 && f.rfind(model.name + "-", 0) == 0)
                    fs::remove(entry.path(), ec);
            }
        }
        model.scriptSeconds = SecondsSince(start);
        start = std::chrono::steady_clock::now();
        GltfModel converted;
        if (!ConvertGltfModel(glb, converted, error)) {
            // The converter has put its own reason in error, and the right side is put together
            // before the assignment replaces it.
            error = "the art script " + script.string() + " made an unusable model: " + error;
            return false;
        }
        converted.full.name = model.name;
        converted.low.name = model.name + ".low";
        if (!WriteIfChanged(options.outFolder / (model.name + ".mesh"), engine::WriteMeshFile(converted.full), error) ||
            !WriteIfChanged(options.outFolder / (model.name + ".low.mesh"), engine::WriteMeshFile(converted.low),
                            error))
            return false;
        model.convertSeconds = SecondsSince(start);
        // A model is reported only after both of its mesh files are in place, so after a failure
        // the report lists just the models finished before it.
        report.models.push_back(model);
    }
    return true;
}

} // namespace pipkin::content

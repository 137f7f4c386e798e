// ContentBuilder: load and check the project, import every asset (in parallel; results kept in
// asset order), pack the vector atlases, build the bundles, then the built-in resources with the
// tables, and commit.
//
// [SECTION] Importing
// [SECTION] Bundles
// [SECTION] Build
// [SECTION] Command line
#include "tools/content_build/ContentBuilder.h"

#include "tools/content_build/ContentProject.h"
#include "tools/content_build/GeneratedTables.h"
#include "tools/content_build/OutputSet.h"
#include "tools/content_build/VectorArt.h"
#include "tools/content_build/VectorAtlasPacker.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/BundleFile.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Crc32.h"
#include "engine/io/Paths.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ostream>
#include <thread>

namespace fs = std::filesystem;

namespace pipkin::content {
namespace {

// [SECTION] Importing

using Imported = std::vector<std::vector<ImportedObject>>;

// Gives one list of objects per asset, at the asset's own index, so the result does not depend on
// which thread finished first. The bundle steps rely on imported[i] belonging to
// project.assets()[i].
Imported ImportAll(const ContentProject& project, unsigned threads, Diagnostics& diagnostics) {
    const auto& assets = project.assets();
    // Sized in full before any thread starts and not resized afterwards. Each thread can therefore
    // write its own element without a lock.
    Imported imported(assets.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // fetch_add hands each index to exactly one thread. A thread that draws an index past the
        // end stops, and slow assets do not hold up the others. The diagnostics are shared, so
        // they must take calls from several threads at once.
        for (std::size_t i; (i = next.fetch_add(1)) < assets.size();) {
            const SourceAsset& asset = assets[i];
            // The importer gets a null meta pointer when the asset has no .meta object, since
            // asset.meta is then not an object.
            ImportSource source{asset.file, asset.assetPath, {}, asset.meta.is_object() ? &asset.meta : nullptr};
            if (engine::IoResult r = engine::AtomicFile::Read(asset.file, source.bytes); !r) {
                diagnostics.Error(asset.file, r.error());
                continue;
            }
            std::string error;
            std::vector<std::string> warnings;
            source.warnings = &warnings;
            if (!asset.importer->import(source, imported[i], error)) {
                diagnostics.Error(asset.file, error);
                // A failed import may have left some objects behind; they are dropped so that no
                // half-imported asset stays in the list.
                imported[i].clear();
            }
            for (std::string& w : warnings) diagnostics.Warning(asset.file, std::move(w));
        }
    };
    // hardware_concurrency may return 0 when the count is not known, and the max turns that into
    // one thread.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // More threads than assets would have nothing to do: 16 threads for 3 assets become 3. The
    // inner max keeps the count at one for an empty project.
    threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::size_t>(1, assets.size())));
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread does a share of the work itself on the next
    // line. With one thread the pool stays empty.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // The workers hold references to locals of this function, so they must end before it returns.
    // Destroying a thread that was not joined would also end the program.
    for (std::thread& t : pool) t.join();
    return imported;
}

// [SECTION] Bundles

bool AddObjects(engine::BundleWriter& writer, const SourceAsset& asset, const std::vector<ImportedObject>& objects,
                Diagnostics& diagnostics) {
    // A failed object does not stop the loop, so one run reports each object that could not be
    // added.
    bool ok = true;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        // An object with a path of its own is stored under that path as a main, generated entry.
        // The others share the asset's path, and among them only the one at index 0 is main. With
        // three objects of which the last has a path, the flags are main, none, and main with
        // generated.
        const bool own = !objects[k].path.empty();
        const std::uint32_t flags = own      ? engine::BundleEntry::kMainAsset | engine::BundleEntry::kGenerated
                                    : k == 0 ? engine::BundleEntry::kMainAsset
                                             : 0;
        engine::IoResult r =
            writer.Add(own ? objects[k].path : asset.assetPath, objects[k].kind, objects[k].bytes, flags);
        if (!r) {
            diagnostics.Error(asset.file, r.error());
            ok = false;
        }
    }
    return ok;
}

// Builds the bundles in the order of project.bundles(). The result of AddObjects is not looked at
// here, because its errors stay in the diagnostics and BuildContent stops on them before anything
// is put out.
std::vector<BuiltBundle> BuildBundles(const ContentProject& project, const Imported& imported,
                                      Diagnostics& diagnostics) {
    std::vector<BuiltBundle> built;
    for (const BundleDeclaration& declared : project.bundles()) {
        engine::BundleWriter writer;
        for (std::size_t i = 0; i < project.assets().size(); ++i)
            if (project.assets()[i].bundle == declared.name)
                AddObjects(writer, project.assets()[i], imported[i], diagnostics);
        BuiltBundle bundle;
        // This points into the project's own list, so the project must outlive the built bundles
        // and its bundle list must not change meanwhile.
        bundle.declared = &declared;
        if (engine::IoResult r = writer.Build(bundle.bytes); !r) {
            diagnostics.Error(project.root() / "bundles.json", "bundle " + declared.name + ": " + r.error());
            continue;
        }
        // Both sums are taken over the finished bytes, so nothing may alter the bytes after this
        // point.
        bundle.crc = engine::Crc32::Compute(bundle.bytes);
        bundle.hash = engine::Hash128::Compute(bundle.bytes);
        built.push_back(std::move(bundle));
    }
    return built;
}

// Writes one bundle from two sources: assets that have a resource path, and the generated tables.
// Adding stores an object's bytes, while AddResource makes it reachable by resource path, so each
// object must be added before it is indexed.
bool BuildBuiltInResources(const ContentProject& project, const Imported& imported,
                           const std::vector<GeneratedTable>& tables, std::string& bytes, Diagnostics& diagnostics) {
    engine::BundleWriter writer;
    writer.SetHasResourceIndex(true);
    for (std::size_t i = 0; i < project.assets().size(); ++i) {
        const SourceAsset& asset = project.assets()[i];
        // The path is empty for scenes, for files outside a resources folder, for those below an
        // Editor folder and for those a bundle has taken.
        if (asset.resourcePath.empty()) continue;
        if (!AddObjects(writer, asset, imported[i], diagnostics)) continue;
        for (const ImportedObject& object : imported[i]) {
            if (!object.path.empty()) continue; // reached through the objects that name it, not by resource path
            if (engine::IoResult r = writer.AddResource(asset.resourcePath, asset.assetPath, object.kind); !r)
                diagnostics.Error(asset.file, r.error());
        }
    }
    // A table has two names. One with the resource path "Data/Levels" and the kind "text" is
    // stored as "Generated/Data/Levels.json" but indexed as "Data/Levels".
    for (const GeneratedTable& table : tables) {
        // Generated tables have no content file; they live under a path of their own.
        const std::string path = "Generated/" + table.resourcePath + (table.kind == "text" ? ".json" : ".asset");
        engine::IoResult r =
            writer.Add(path, table.kind, table.text, engine::BundleEntry::kMainAsset | engine::BundleEntry::kGenerated);
        // Indexing is tried only when the add worked, so a table that fails gives one error and
        // not two.
        if (r) r = writer.AddResource(table.resourcePath, path, table.kind);
        if (!r) diagnostics.Error(project.root(), "generated table " + table.resourcePath + ": " + r.error());
    }
    // This looks at all errors recorded so far, not just those of this function, so the bundle is
    // not built if an earlier step failed.
    if (!diagnostics.ok()) return false;
    if (engine::IoResult r = writer.Build(bytes); !r) {
        diagnostics.Error(project.root(), "built-in resources: " + r.error());
        return false;
    }
    return true;
}

bool HasRemoteChannel(const BundleDeclaration& bundle) {
    for (const std::string& type : bundle.adaptorTypes)
        if (type == "HostedAssetBundle" || type == "CloudContentDelivery") return true;
    return false;
}

} // namespace

// [SECTION] Build

BuildReport BuildContent(const BuildOptions& options) {
    BuildReport report;
    Diagnostics diagnostics;
    ContentProject project;
    // Each return goes through here, so the report takes the errors as they stand at that moment,
    // whichever step stopped the build.
    auto finish = [&] {
        report.errors = diagnostics.errors();
        if (!options.strict) report.warnings = diagnostics.warnings(); // a strict build lists them as errors
        return report;
    };
    if (!project.Load(options.contentDir, diagnostics, options.generatedDirs)) return finish();
    CheckMeshFrameNames(project, diagnostics);
    if (!diagnostics.ok()) return finish();

    Imported imported = ImportAll(project, options.threads, diagnostics);
    // This runs after the import, so that warnings from loading and from importing both count, and
    // before the check below, so that they stop the build ahead of the packing.
    if (options.strict)
        for (const BuildWarning& w : diagnostics.warnings())
            diagnostics.Error(w.file, "a warning in a strict build: " + w.message);
    if (!diagnostics.ok()) return finish();
    // Packing comes before the bundles and the built-in resources because both are filled from the
    // imported objects.
    PackVectorAtlases(project, imported, diagnostics);
    if (!diagnostics.ok()) return finish();

    // The tables take the built bundles as input, so the bundles have to be finished first.
    std::vector<BuiltBundle> bundles = BuildBundles(project, imported, diagnostics);
    std::vector<GeneratedTable> tables = GeneratedTables::All(project, bundles, diagnostics);
    std::string resources;
    if (!diagnostics.ok() || !BuildBuiltInResources(project, imported, tables, resources, diagnostics)) return finish();

    // This point is reached only with no error recorded, so a failed import, bundle or table
    // leaves without a commit.
    OutputSet outputs(options.outDir);
    outputs.Add(engine::Paths::kBuiltInResourcesFile, std::move(resources));
    for (BuiltBundle& bundle : bundles) {
        // A bundle a remote channel can deliver is also laid out as its host serves it,
        // Hosted/<path>/<name>, so that any static file server over Hosted/ is an asset host.
        if (HasRemoteChannel(*bundle.declared)) {
            // A bundle "maps" with the path "eu/live" goes to "Hosted/eu/live/maps", and without a
            // path to "Hosted/maps". This must come before the StreamingAssets entry, which moves
            // the bytes away.
            std::string hosted = "Hosted/";
            if (!bundle.declared->path.empty()) hosted += bundle.declared->path + "/";
            outputs.Add(hosted + bundle.declared->name, bundle.bytes);
        }
        outputs.Add("StreamingAssets/" + bundle.declared->name, std::move(bundle.bytes));
    }
    OutputCounts counts;
    outputs.Commit(diagnostics, counts);
    report.written = counts.written;
    report.unchanged = counts.unchanged;
    report.removed = counts.removed;
    return finish();
}

// [SECTION] Command line

namespace {

// The package check of the command line (see ContentBuilder.h).
int CheckPackage(const std::filesystem::path& outDir, const std::filesystem::path& report, std::ostream& out,
                 std::ostream& err) {
    const std::vector<std::string> problems = OutputSet::Check(outDir);
    std::error_code ec;
    // An intact package with its report in place returns without a write. The report keeps its
    // time, and a build step that depends on it does not run again.
    if (problems.empty() && std::filesystem::exists(report, ec)) return 0;
    std::string text = problems.empty() ? "intact\n" : "";
    for (const std::string& p : problems) text += p + "\n";
    // Damage is told on the ordinary output and still ends in exit code 0; it is the rewritten
    // report that makes the next step run. Only a report that cannot be written gives 1.
    if (!problems.empty()) {
        out << "pipkin_content_build: the package in " << outDir.string() << " needs building again (" << problems[0]
            << (problems.size() > 1 ? ", ..." : "") << ")\n";
    }
    if (engine::IoResult r = engine::AtomicFile::Write(report, text); !r) {
        err << report.string() << ": error: " << r.error() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    BuildOptions options;
    bool quiet = false, check = false;
    std::filesystem::path report;
    bool bad = false;
    for (int i = 1; i < argc && !bad; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value is matched only when another argument follows. As the last
        // word, "--out" falls through to the unexpected-argument branch.
        if ((arg == "--content" || arg == "--out") && i + 1 < argc) {
            (arg == "--content" ? options.contentDir : options.outDir) = argv[++i];
        } else if (arg == "--generated" && i + 1 < argc) {
            options.generatedDirs.emplace_back(argv[++i]);
        } else if (arg == "--report" && i + 1 < argc) {
            report = argv[++i];
        } else if (arg == "--threads" && i + 1 < argc) {
            // (0, the default: one per processor)
            char* end = nullptr;
            const unsigned long threads = std::strtoul(argv[++i], &end, 10);
            // The whole text must be digits to the end: "8x" leaves end at the "x" and is refused,
            // as is 257.
            if (*end != '\0' || threads > 256) {
                err << "pipkin_content_build: --threads takes a count from 0 to 256\n";
                bad = true;
            }
            options.threads = static_cast<unsigned>(threads);
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--check") {
            check = true;
        } else {
            err << "pipkin_content_build: unexpected argument '" << arg << "'\n";
            bad = true;
        }
    }
    // The mode is chosen after the loop, so --check may stand before or after the other options.
    // It needs no content folder.
    if (check) {
        if (bad || options.outDir.empty() || report.empty()) {
            err << "usage: pipkin_content_build --check --out <package dir> --report <file>\n";
            return 2;
        }
        return CheckPackage(options.outDir, report, out, err);
    }
    if (bad || options.contentDir.empty() || options.outDir.empty()) {
        err << "usage: pipkin_content_build --content <content dir> --out <package dir> [--generated <dir>]... "
               "[--threads N] [--strict] [--quiet]\n";
        return 2;
    }
    BuildReport result = BuildContent(options);
    for (const BuildWarning& w : result.warnings)
        err << (w.file.empty() ? "content" : w.file) << ": warning: " << w.message << "\n";
    for (const BuildError& e : result.errors)
        err << (e.file.empty() ? "content" : e.file) << ": error: " << e.message << "\n";
    if (!result.ok()) {
        err << "pipkin_content_build: " << result.errors.size() << " error(s)\n";
        return 1;
    }
    // --quiet drops only this summary; warnings and errors have been printed by then.
    if (!quiet)
        out << "pipkin_content_build: " << result.written << " written, " << result.unchanged << " up to date, "
            << result.removed << " removed\n";
    return 0;
}

} // namespace pipkin::content

// ContentProject: reads bundles.json, submodules.json and the Assets/ tree (sorted, so every
// run sees the same order), and checks the rules the app's tables rely on: unique GUIDs and
// asset paths, known file types, bundle folders that exist and belong to one bundle.
//
// [SECTION] Helpers
// [SECTION] bundles.json and submodules.json
// [SECTION] The Assets tree
// [SECTION] Scoped paths
#include "tools/content_build/ContentProject.h"

#include "tools/content_build/internal/PathText.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/BundleFile.h"
#include "engine/io/Hash128.h"

#include <algorithm>
#include <map>
#include <set>

namespace fs = std::filesystem;
using nlohmann::json;

namespace pipkin::content {
namespace {

// [SECTION] Helpers

bool ReadJson(const fs::path& file, json& value, Diagnostics& diagnostics) {
    // On failure the caller's value stays as it was, because parse throws before the assignment.
    // ScanAssets relies on this: a .meta with bad JSON leaves asset.meta null.
    std::string text;
    if (engine::IoResult r = engine::AtomicFile::Read(file, text); !r) {
        diagnostics.Error(file, r.error());
        return false;
    }
    try {
        value = json::parse(text);
        return true;
    } catch (const json::exception& e) {
        diagnostics.Error(file, std::string("bad JSON: ") + e.what());
        return false;
    }
}

// Checks the shape of the byte sequence. The first byte tells how many more must follow, and 4
// marks a byte that cannot start a character. For the bytes C3 A9, C3 >> 5 is 6, so one more is
// expected; A9 >> 6 is 2, so it fits, and i moves on by 2.
bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
        // A character cut off by the end of the text is refused here, before the loop below could
        // read past it: a lone C3 has i + 1 equal to the size. The added 1 lets a plain one-byte
        // character through at the last position.
        if (extra == 4 || i + extra >= s.size() + (extra == 0)) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += extra + 1;
    }
    return true;
}

// Only lower-case digits pass, because CheckUnique compares GUIDs as text and two spellings of one
// GUID would look different.
bool IsGuid(const std::string& s) {
    if (s.size() != 32 || s == std::string(32, '0')) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A name becomes a file name below StreamingAssets/ and Hosted/, so it may hold no slash. Refusing
// a leading dot also rules out "." and "..".
bool IsBundleName(const std::string& s) {
    if (s.empty() || s.size() > 100 || s[0] == '.' || s[0] == '-') return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    });
}

// A bundle's folder on a remote host: empty, or parts like bundle names joined by "/" (so the
// build's host layout stays inside the package folder).
bool IsHostFolder(const std::string& s) {
    if (s.empty()) return true;
    size_t start = 0;
    for (;;) {
        size_t slash = s.find('/', start);
        // With no further slash the length is very large and substr cuts it at the end of the
        // text. "a//b" and "a/" both give an empty part, which IsBundleName refuses.
        if (!IsBundleName(s.substr(start, slash - start))) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// "Assets" or "Assets/..." with plain folder names.
// Names joined by "/", none empty, "." or ".." and none holding a backslash.
bool IsPlainRelativePath(const std::string& s) {
    std::size_t start = 0;
    // The bound includes s.size() so that a slash at the end is noticed: in "a/" the second part
    // starts at 2 and is empty, so the path is refused. An empty string fails the same way, and so
    // does a path that starts with a slash.
    while (start <= s.size()) {
        std::size_t end = s.find('/', start);
        if (end == std::string::npos) end = s.size();
        std::string_view part(s.data() + start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

bool IsAssetsFolder(const std::string& s) {
    // The slash belongs to the prefix, so "AssetsOld" does not pass as a folder under Assets.
    if (s != "Assets" && s.rfind("Assets/", 0) != 0) return false;
    return IsPlainRelativePath(s);
}

// A .meta's "scopedPath": the key the scope's map files the asset under instead of its own path
// below the resources folder, for art that code asks for under another file's name (a picture
// asked for as ".psd" and kept as SVG). Only a resource may have one, and it must be a plain path.
void ReadScopedPath(SourceAsset& asset, const fs::path& metaFile, Diagnostics& diagnostics) {
    auto it = asset.meta.find("scopedPath");
    if (it == asset.meta.end()) return;
    if (!it->is_string() || !IsPlainRelativePath(it->get<std::string>())) {
        diagnostics.Error(metaFile,
                          "\"scopedPath\" must be a relative path of plain names (\"Textures/Stamps/Stamp1.psd\")");
        return;
    }
    // This reads assetPath and isScene, so ScanAssets must set both before it calls here.
    if (asset.isScene || ContentProject::ScopedResourcePath(asset.assetPath).empty()) {
        diagnostics.Error(metaFile, "\"scopedPath\" is for files below a _Resources_ or Resources folder");
        return;
    }
    asset.scopedPath = it->get<std::string>();
}

// Checks that an object holds only the given fields.
bool OnlyFields(const json& object, std::initializer_list<const char*> fields, const fs::path& file,
                const std::string& where, Diagnostics& diagnostics) {
    // Each unknown field is reported, not just the first. A misspelled optional field would
    // otherwise be passed over in silence and its default used.
    bool ok = true;
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::none_of(fields.begin(), fields.end(), [&](const char* f) { return key == f; })) {
            diagnostics.Error(file, where + ": unknown field \"" + key + "\"");
            ok = false;
        }
    }
    return ok;
}

// Returns an empty string when the field is missing or of the wrong type. Callers go on with it to
// find more errors in the same run, and skip checks that an empty value would only fail again. For
// a required field an empty string is an error too; an optional one may be empty.
std::string StringField(const json& object, const char* name, bool required, const fs::path& file,
                        const std::string& where, Diagnostics& diagnostics) {
    auto it = object.find(name);
    if (it == object.end()) {
        if (required) diagnostics.Error(file, where + ": missing \"" + name + "\"");
        return {};
    }
    if (!it->is_string() || (required && it->get<std::string>().empty())) {
        diagnostics.Error(file, where + ": \"" + name + "\" must be a " + (required ? "non-empty " : "") + "string");
        return {};
    }
    return it->get<std::string>();
}

// Returns the part of the path below one of the given folders, or an empty string when none is in
// it. The order of the list decides first: a later folder name is tried only if the earlier ones
// are nowhere in the path. For one name, the occurrence nearest the file wins.
std::string ScopedPathAfter(std::string_view assetPath, std::initializer_list<std::string_view> folders) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t end = assetPath.find('/', start);
        parts.push_back(assetPath.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    for (std::string_view folder : folders) {
        // Only folders count: the last part is the file name.
        for (std::size_t i = parts.size() - 1; i-- > 0;) {
            if (parts[i] != folder) continue;
            std::string out;
            for (std::size_t k = i + 1; k < parts.size(); ++k) {
                if (!out.empty()) out += '/';
                out += parts[k];
            }
            return out;
        }
    }
    return {};
}

} // namespace

// The order matters as well as the names: the channel lists read from bundles.json are put into
// this order.
const std::vector<std::string>& ContentProject::AdaptorTypeNames() {
    static const std::vector<std::string> names = {"Unknown",           "StreamingAssets",      "OnDemandResources",
                                                   "HostedAssetBundle", "CloudContentDelivery", "PlayAssetDelivery"};
    return names;
}

// Stops early only when the Assets folder is missing; other errors are gathered so that one run
// shows as many as it can. AssignBundles needs the bundles and the assets loaded, and CheckUnique
// needs the files of all folders scanned, so these two come last.
bool ContentProject::Load(const fs::path& contentDir, Diagnostics& diagnostics,
                          const std::vector<fs::path>& generatedDirs) {
    m_Root = contentDir;
    m_GeneratedDirs = generatedDirs;
    // The lists are emptied first because the load steps only append to them; a second Load would
    // otherwise add to the first.
    m_Assets.clear();
    m_Bundles.clear();
    m_RemoteAdaptorTypes.clear();
    m_Submodules.clear();
    std::error_code ec;
    if (!fs::is_directory(contentDir / "Assets", ec)) {
        diagnostics.Error(contentDir / "Assets", "the content folder has no Assets folder");
        return false;
    }
    LoadBundles(diagnostics);
    LoadSubmodules(diagnostics);
    ScanAssets(m_Root, diagnostics);
    for (const fs::path& generated : m_GeneratedDirs) {
        if (!fs::is_directory(generated / "Assets", ec)) {
            diagnostics.Error(generated / "Assets", "the generated content folder has no Assets folder");
            // One bad generated folder does not keep the others from being scanned.
            continue;
        }
        ScanAssets(generated, diagnostics);
    }
    AssignBundles(diagnostics);
    CheckUnique(diagnostics);
    return diagnostics.ok();
}

// [SECTION] bundles.json and submodules.json

void ContentProject::LoadBundles(Diagnostics& diagnostics) {
    const fs::path file = m_Root / "bundles.json";
    std::error_code ec;
    // The file is optional. Without it there are no bundles and every asset keeps its resource
    // path.
    if (!fs::exists(file, ec)) return;
    json doc;
    if (!ReadJson(file, doc, diagnostics)) return;
    if (!doc.is_object()) {
        diagnostics.Error(file, "must hold an object with \"remoteAdaptorTypes\" and \"bundles\"");
        return;
    }
    OnlyFields(doc, {"remoteAdaptorTypes", "bundles"}, file, "bundles.json", diagnostics);

    // Channel lists are kept in enumeration order, as the catalogue writes them.
    auto channels = [&](const json& list, const std::string& where, std::vector<std::string>& out) {
        if (!list.is_array()) {
            diagnostics.Error(file, where + " must be an array of channel names");
            return;
        }
        // The set drops repeated names, and the loop below then walks the known names to restore
        // their order. ["PlayAssetDelivery", "StreamingAssets", "PlayAssetDelivery"] becomes
        // StreamingAssets, PlayAssetDelivery.
        std::set<std::string> named;
        for (const json& item : list) {
            const auto& known = AdaptorTypeNames();
            if (!item.is_string() || std::find(known.begin(), known.end(), item.get<std::string>()) == known.end()) {
                diagnostics.Error(file, where + ": unknown channel " + item.dump());
                continue;
            }
            named.insert(item.get<std::string>());
        }
        for (const std::string& name : AdaptorTypeNames())
            if (named.count(name)) out.push_back(name);
    };
    if (doc.contains("remoteAdaptorTypes"))
        channels(doc["remoteAdaptorTypes"], "remoteAdaptorTypes", m_RemoteAdaptorTypes);

    if (!doc.contains("bundles")) return;
    if (!doc["bundles"].is_array()) {
        diagnostics.Error(file, "\"bundles\" must be an array");
        return;
    }
    // Remembers which bundle named each folder first. Only the very same folder is a clash; a
    // folder inside another bundle's folder is allowed, and AssignBundles settles which one gets
    // the files.
    std::map<std::string, std::string> folderOwner;
    std::set<std::string> names;
    for (const json& item : doc["bundles"]) {
        if (!item.is_object()) {
            diagnostics.Error(file, "each bundle must be an object");
            continue;
        }
        BundleDeclaration declared;
        declared.name = StringField(item, "name", true, file, "bundle", diagnostics);
        // The label stands in front of each message about this bundle; "?" is used when the name
        // itself was missing or wrong.
        const std::string where = "bundle " + (declared.name.empty() ? std::string("?") : declared.name);
        OnlyFields(item, {"name", "folders", "adaptorTypes", "path", "installTimeDelivery"}, file, where, diagnostics);
        if (!declared.name.empty() && !IsBundleName(declared.name))
            diagnostics.Error(file, where + ": names use lower-case letters, digits, '_', '-' and '.'");
        if (!declared.name.empty() && !names.insert(declared.name).second)
            diagnostics.Error(file, where + ": declared twice");
        declared.path = StringField(item, "path", false, file, where, diagnostics);
        if (!IsHostFolder(declared.path))
            diagnostics.Error(file, where + ": \"path\" must be a relative folder whose parts use lower-case letters, "
                                            "digits, '_', '-' and '.'");
        if (auto it = item.find("installTimeDelivery"); it != item.end()) {
            if (it->is_boolean()) declared.installTimeDelivery = it->get<bool>();
            else diagnostics.Error(file, where + ": \"installTimeDelivery\" must be true or false");
        }
        if (item.contains("adaptorTypes"))
            channels(item["adaptorTypes"], where + " adaptorTypes", declared.adaptorTypes);
        else diagnostics.Error(file, where + ": missing \"adaptorTypes\"");

        auto folders = item.find("folders");
        if (folders == item.end() || !folders->is_array() || folders->empty()) {
            diagnostics.Error(file, where + ": \"folders\" must list at least one folder");
        } else {
            for (const json& f : *folders) {
                // Anything that is not a string becomes empty and is refused by IsAssetsFolder.
                // Slashes at the end are cut so that "Assets/Art/" and "Assets/Art" count as one
                // folder in folderOwner.
                std::string folder = f.is_string() ? f.get<std::string>() : std::string();
                while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
                if (!IsAssetsFolder(folder)) {
                    diagnostics.Error(file, where + ": folder " + f.dump() + " is not a folder under Assets/");
                    continue;
                }
                // The folder is looked for in the content folder itself; one found only in a
                // generated folder does not count.
                if (!fs::is_directory(m_Root / folder, ec)) {
                    diagnostics.Error(m_Root / folder, where + ": the bundle's folder does not exist");
                    continue;
                }
                auto [owner, added] = folderOwner.emplace(folder, declared.name);
                if (!added)
                    diagnostics.Error(file,
                                      where + ": folder " + folder + " is already taken by bundle " + owner->second);
                declared.folders.push_back(folder);
            }
        }
        // A bundle with errors is kept all the same, since the recorded errors make Load return
        // false.
        m_Bundles.push_back(std::move(declared));
    }
    // Sorted by name, so that the order in which bundles are listed in the JSON file does not
    // change the build.
    std::sort(m_Bundles.begin(), m_Bundles.end(),
              [](const BundleDeclaration& a, const BundleDeclaration& b) { return a.name < b.name; });
}

// Works as LoadBundles does, with an optional file and errors gathered along the way, but the
// submodules stay in the order of the file.
void ContentProject::LoadSubmodules(Diagnostics& diagnostics) {
    const fs::path file = m_Root / "submodules.json";
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    json doc;
    if (!ReadJson(file, doc, diagnostics)) return;
    if (!doc.is_array()) {
        diagnostics.Error(file, "must hold an array of submodules");
        return;
    }
    std::set<std::string> names;
    for (const json& item : doc) {
        if (!item.is_object()) {
            diagnostics.Error(file, "each submodule must be an object");
            continue;
        }
        SubmoduleDeclaration declared;
        declared.SubmoduleName = StringField(item, "SubmoduleName", true, file, "submodule", diagnostics);
        const std::string where =
            "submodule " + (declared.SubmoduleName.empty() ? std::string("?") : declared.SubmoduleName);
        declared.SubmodulePath = StringField(item, "SubmodulePath", true, file, where, diagnostics);
        declared.SubmoduleType = StringField(item, "SubmoduleType", true, file, where, diagnostics);
        OnlyFields(item, {"SubmoduleName", "SubmodulePath", "SubmoduleType"}, file, where, diagnostics);
        if (!declared.SubmoduleName.empty() && !names.insert(declared.SubmoduleName).second)
            diagnostics.Error(file, where + ": declared twice");
        // An empty path has already been reported by StringField, so it is not reported a second
        // time here.
        if (!declared.SubmodulePath.empty()) {
            if (!IsAssetsFolder(declared.SubmodulePath))
                diagnostics.Error(file, where + ": SubmodulePath must be a folder under Assets/");
            else if (!fs::is_directory(m_Root / declared.SubmodulePath, ec))
                diagnostics.Error(m_Root / declared.SubmodulePath, where + ": the submodule's folder does not exist");
        }
        m_Submodules.push_back(std::move(declared));
    }
}

// [SECTION] The Assets tree

void ContentProject::ScanAssets(const fs::path& root, Diagnostics& diagnostics) {
    std::vector<std::string> files;
    std::set<std::string> metas, folders;
    std::error_code ec;
    const fs::path assetsDir = root / "Assets";
    for (auto it = fs::recursive_directory_iterator(assetsDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] == '.') {
            // A name starting with a dot is left out. For a folder the walk must also be told not
            // to go in, or the files below it would still be met.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        const std::string relative = "Assets/" + it->path().lexically_relative(assetsDir).generic_string();
        if (it->is_directory(ec)) {
            folders.insert(relative);
        } else if (!it->is_regular_file(ec)) {
            diagnostics.Error(it->path(), "not a regular file");
        } else if (name.size() > 5 && name.ends_with(".meta")) {
            metas.insert(relative);
        } else {
            files.push_back(relative);
        }
    }
    if (ec) diagnostics.Error(assetsDir, "could not walk the folder: " + ec.message());
    // The walk gives no fixed order, so this keeps the errors of the next loop in the same order
    // on every run.
    std::sort(files.begin(), files.end());

    for (const std::string& filePath : files) {
        SourceAsset asset;
        asset.file = root / filePath;
        asset.filePath = filePath;
        if (!IsUtf8(filePath)) {
            diagnostics.Error(asset.file, "the file name is not UTF-8");
            continue;
        }
        asset.importer = FindImporter(asset.file.filename().string());
        if (!asset.importer) {
            diagnostics.Error(asset.file, "unknown kind of content file (see content/README.md for the kinds)");
            continue;
        }
        // The two paths have different uses: filePath is where the file lies and decides its
        // bundle, while assetPath is the name it is stored and looked up under.
        asset.assetPath = AssetPathFor(filePath, *asset.importer);
        asset.isScene = asset.importer->suffix == ".scene";

        const std::string metaPath = filePath + ".meta";
        // Erasing marks the .meta as used. Those left in the set after the loop have no asset here
        // and are looked at again below.
        if (metas.erase(metaPath)) {
            const fs::path metaFile = root / metaPath;
            if (ReadJson(metaFile, asset.meta, diagnostics)) {
                if (!asset.meta.is_object()) {
                    diagnostics.Error(metaFile, "a .meta file must hold a JSON object");
                    // Back to null, so that the importer is given no meta at all.
                    asset.meta = nullptr;
                } else {
                    if (auto guid = asset.meta.find("guid"); guid != asset.meta.end()) {
                        // A bad GUID is an error but leaves asset.guid empty, so the asset still
                        // gets one made from its path and the later checks can go on.
                        if (!guid->is_string() || !IsGuid(guid->get<std::string>()))
                            diagnostics.Error(metaFile,
                                              "\"guid\" must be 32 lower-case hexadecimal digits, not all zero");
                        else asset.guid = guid->get<std::string>();
                    }
                    ReadScopedPath(asset, metaFile, diagnostics);
                }
            }
        }
        // Without a fixed GUID the asset path names the asset, so the GUID survives rebuilds.
        if (asset.guid.empty()) asset.guid = engine::Md5Hex(asset.assetPath);

        // For "Assets/Resources/Ui/Button.png" the part below the folder is "Ui/Button.png", which
        // then goes through StripExtension. A scopedPath has no effect on this value.
        if (!asset.isScene && asset.assetPath.find("/Editor/") == std::string::npos) {
            std::string below = ScopedResourcePath(asset.assetPath);
            if (!below.empty()) asset.resourcePath = engine::BundleFile::StripExtension(below);
        }
        m_Assets.push_back(std::move(asset));
    }
    for (const std::string& meta : metas) {
        // Five is the length of ".meta". A folder may have a .meta too, so "Assets/Art.meta" is
        // accepted when the folder "Assets/Art" was met.
        const std::string owner = meta.substr(0, meta.size() - 5);
        if (!folders.count(owner)) diagnostics.Error(root / meta, "a .meta file without its asset " + owner);
    }
    // Sorts the whole list again after each scan, so files from generated folders end up among the
    // others by asset path. This is the order in which objects later go into the bundles.
    std::sort(m_Assets.begin(), m_Assets.end(),
              [](const SourceAsset& a, const SourceAsset& b) { return a.assetPath < b.assetPath; });
}

// The longest matching folder wins. With "Assets/Art" (10 characters) in one bundle and
// "Assets/Art/Ui" (13) in another, a file below Ui goes to the second, whichever bundle is looked
// at first. An asset that no folder covers keeps an empty bundle name.
void ContentProject::AssignBundles(Diagnostics&) {
    for (SourceAsset& asset : m_Assets) {
        std::size_t best = 0;
        for (const BundleDeclaration& bundle : m_Bundles)
            for (const std::string& folder : bundle.folders)
                if (IsUnder(asset.filePath, folder) && folder.size() > best) {
                    best = folder.size();
                    asset.bundle = bundle.name;
                }
        // A bundled asset is loaded from its bundle, never from the built-in resources.
        if (!asset.bundle.empty()) asset.resourcePath.clear();
    }
}

// Checks the whole list, so a clash between a generated file and one of the content folder is
// found too. The maps hold pointers into m_Assets, which must not change while this runs.
void ContentProject::CheckUnique(Diagnostics& diagnostics) {
    std::map<std::string, const SourceAsset*> byGuid, byPath;
    for (const SourceAsset& asset : m_Assets) {
        // emplace leaves an entry that is already there, so g is the first asset with this GUID
        // and the message can name both files.
        auto [g, newGuid] = byGuid.emplace(asset.guid, &asset);
        if (!newGuid)
            diagnostics.Error(asset.file, "GUID " + asset.guid + " is given to both " + g->second->filePath + " and " +
                                              asset.filePath);
        // Lower-casing the key makes "Assets/A.png" and "Assets/a.png" clash, even on a file
        // system that keeps them apart.
        auto [p, newPath] = byPath.emplace(engine::AsciiLower(asset.assetPath), &asset);
        if (!newPath)
            diagnostics.Error(asset.file, "asset path " + asset.assetPath + " is given by both " + p->second->filePath +
                                              " and " + asset.filePath + " (asset paths are compared without case)");
    }
}

// [SECTION] Scoped paths

std::string ContentProject::ScopedResourcePath(std::string_view assetPath) {
    // "_Resources_" comes first and so wins wherever it stands:
    // "Assets/_Resources_/A/Resources/b.png" gives "A/Resources/b.png", not "b.png".
    return ScopedPathAfter(assetPath, {"_Resources_", "Resources"});
}

// Gives an empty string for a scene that is not below a _Scenes_ folder.
std::string ContentProject::ScopedScenePath(std::string_view assetPath) {
    return ScopedPathAfter(assetPath, {"_Scenes_"});
}

} // namespace pipkin::content

// AnimationBuilder: rigs in name order, their animations, layers and frames, the asset text and
// the low-memory copies.
#include "tools/anim_build/AnimationBuilder.h"

#include "tools/anim_build/FrameBuilder.h"
#include "tools/anim_build/PartMeshes.h"
#include "tools/anim_build/Rig.h"
#include "tools/content_build/OutputSet.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <unordered_map>

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace pipkin::anim {

namespace {

double Tidy(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

struct Box {
    glm::vec2 mn{0}, mx{0}; // always holds the origin, as the game's boxes do
    void Add(glm::vec2 p) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    ordered_json Json() const {
        ordered_json b;
        b["center"] = {Tidy((mn.x + mx.x) * 0.5f), Tidy((mn.y + mx.y) * 0.5f), 0};
        b["extents"] = {Tidy((mx.x - mn.x) * 0.5f), Tidy((mx.y - mn.y) * 0.5f), 0};
        return b;
    }
};

struct BuiltLayer {
    std::vector<std::string> meshPaths; // one per frame
    std::vector<std::vector<glm::ivec2>> outlines;
    Box bounds;
};

ordered_json AssetJson(const Rig& rig, const AnimationDef& a, const BuiltLayer& layer, const std::vector<int>& frames,
                       glm::vec2 docSize) {
    ordered_json j;
    j["$type"] = "Wispen.MeshAnimationAsset";
    // The document is the content rectangle; the origin sits in it at the anchor.
    const glm::vec2 anchor(rig.origin.x / docSize.x, 1.0f - rig.origin.y / docSize.y);
    j["m_AnchorPoint"] = {Tidy(a.mirror ? 1.0f - anchor.x : anchor.x), Tidy(anchor.y)};
    j["m_ContentSize"] = {Tidy(docSize.x), Tidy(docSize.y)};
    j["m_Duration"] = Tidy(a.duration);
    j["m_UseObjMeshes"] = false;
    Box crop;
    crop.Add(-anchor * docSize);
    crop.Add((glm::vec2(1) - anchor) * docSize);
    ordered_json meshes = ordered_json::array();
    for (int f : frames) {
        ordered_json m;
        m["m_AnchorPoint"] = j["m_AnchorPoint"];
        m["m_ContentSize"] = j["m_ContentSize"];
        m["m_IsOpaque"] = false;
        m["m_Mesh"] = layer.meshPaths[static_cast<size_t>(f)];
        meshes.push_back(std::move(m));
    }
    j["m_Meshes"] = std::move(meshes);
    j["m_Bounds"] = layer.bounds.Json();
    j["m_Crop"] = crop.Json();
    if (!a.audio.empty()) {
        ordered_json bindings = ordered_json::array();
        for (size_t k = 0; k < frames.size(); ++k) {
            auto it = a.audio.find(frames[k]);
            if (it == a.audio.end()) continue;
            bindings.push_back({{"m_Frame", static_cast<int>(k)}, {"m_AudioClips", it->second}});
        }
        if (!bindings.empty()) j["m_Audio"] = {{"m_BindingList", std::move(bindings)}};
    }
    if (!layer.outlines.empty()) {
        ordered_json outlines = ordered_json::array();
        for (int f : frames) {
            ordered_json pts = ordered_json::array();
            for (const glm::ivec2& p : layer.outlines[static_cast<size_t>(f)]) pts.push_back({p.x, p.y});
            outlines.push_back(std::move(pts));
        }
        j["m_PolyColliderPointInts"] = std::move(outlines);
    }
    return j;
}

void BuildRig(const Rig& rig, content::OutputSet& outputs, std::unordered_map<std::string, std::string>& meshByBytes,
              AnimBuildReport& report, content::Diagnostics& diagnostics, glm::vec2 docSize,
              const std::map<std::string, PartMesh>& parts) {
    for (const AnimationDef& a : rig.animations) {
        for (const std::string& layer : a.layers) {
            BuiltLayer built;
            const bool outlines = !a.collider.empty() && layer.empty();
            for (int i = 0; i < a.frames; ++i) {
                const float t = a.frames == 1 ? 0.0f
                                : a.loop      ? static_cast<float>(i) / static_cast<float>(a.frames)
                                              : static_cast<float>(i) / static_cast<float>(a.frames - 1);
                const auto placement = PlaceParts(rig, SamplePose(rig, a, t));
                const Frame frame = BuildFrame(rig, parts, layer, placement, a.mirror);
                for (const glm::vec2& p : frame.positions) built.bounds.Add(p);
                char number[16];
                std::snprintf(number, sizeof number, "_%04d", i);
                const std::string name = a.name + layer + number;
                std::string bytes = MeshBytes(frame, "");
                auto [it, fresh] = meshByBytes.emplace(bytes, rig.meshFolder + "/" + name + ".mesh");
                if (fresh) {
                    outputs.Add(it->second, std::move(bytes));
                    ++report.meshes;
                }
                built.meshPaths.push_back(it->second);
                if (outlines)
                    built.outlines.push_back(Outline(rig, parts.at(a.collider), placement.at(a.collider), a.mirror));
            }
            std::vector<int> all(static_cast<size_t>(a.frames));
            for (int i = 0; i < a.frames; ++i) all[static_cast<size_t>(i)] = i;
            outputs.Add(rig.assetFolder + "/" + a.name + layer + ".asset.json",
                        AssetJson(rig, a, built, all, docSize).dump(1, '\t') + "\n");
            ++report.animations;
            if (a.lowMem > 0) {
                std::vector<int> thin;
                for (int i = 0; i < a.frames; i += a.lowMem) thin.push_back(i);
                outputs.Add(rig.assetFolder + "/" + a.name + layer + "_LowMem.asset.json",
                            AssetJson(rig, a, built, thin, docSize).dump(1, '\t') + "\n");
                ++report.animations;
            }
        }
    }
    (void)diagnostics;
}

} // namespace

AnimBuildReport BuildAnimations(const fs::path& rigsDir, const fs::path& outDir) {
    AnimBuildReport report;
    content::Diagnostics diagnostics;
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(rigsDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().filename().string().ends_with(".rig.json"))
            files.push_back(it->path());
    if (ec) diagnostics.Error(rigsDir, "could not walk the folder: " + ec.message());
    std::sort(files.begin(), files.end());
    content::OutputSet outputs(outDir);
    std::unordered_map<std::string, std::string> meshByBytes;
    for (const fs::path& file : files) {
        Rig rig;
        std::string error;
        if (!ReadRig(file, rig, error)) {
            diagnostics.Error(file, error);
            continue;
        }
        std::vector<std::string> ids;
        for (const auto& [layer, parts] : rig.layers) ids.insert(ids.end(), parts.begin(), parts.end());
        std::map<std::string, PartMesh> parts;
        glm::vec2 docSize(0);
        if (!TessellateParts(rig.svg, ids, parts, docSize, error)) {
            diagnostics.Error(file, error);
            continue;
        }
        ++report.rigs;
        BuildRig(rig, outputs, meshByBytes, report, diagnostics, docSize, parts);
    }
    if (diagnostics.ok()) {
        content::OutputCounts counts;
        outputs.Commit(diagnostics, counts);
        report.written = counts.written;
        report.unchanged = counts.unchanged;
        report.removed = counts.removed;
    }
    report.errors = diagnostics.errors();
    return report;
}

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    fs::path rigs, generated;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--rigs" || arg == "--out") && i + 1 < argc) (arg == "--rigs" ? rigs : generated) = argv[++i];
        else if (arg == "--quiet") quiet = true;
        else {
            err << "pipkin_anim_build: unexpected argument '" << arg << "'\n";
            return 2;
        }
    }
    if (rigs.empty() || generated.empty()) {
        err << "usage: pipkin_anim_build --rigs <rigs dir> --out <generated content dir> [--quiet]\n";
        return 2;
    }
    AnimBuildReport report = BuildAnimations(rigs, generated);
    for (const auto& e : report.errors) err << (e.file.empty() ? "rigs" : e.file) << ": error: " << e.message << "\n";
    if (!report.ok()) return 1;
    if (!quiet)
        out << "pipkin_anim_build: " << report.rigs << " rigs, " << report.animations << " animations, "
            << report.meshes << " frame meshes; " << report.written << " written, " << report.unchanged
            << " up to date, " << report.removed << " removed\n";
    return 0;
}

} // namespace pipkin::anim

// Rig: the rig file's fields, checked: known fields only, parts and poses that exist, parents
// declared before the parts that hang on them, keys in time order, sensible frame counts.
#include "tools/anim_build/Rig.h"

#include "engine/io/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string_view>

using nlohmann::json;

namespace pipkin::anim {

namespace {

// Thrown by the readers below as soon as a check fails and caught in ReadRig, which hands the text
// to its caller. This lets nested helpers and the recursive lambdas give up without passing errors
// back by hand.
struct Failure {
    std::string text;
};

// Rejects a field that is not listed, so a misspelt name is reported instead of silently leaving a
// default in place.
void Only(const json& object, std::initializer_list<const char*> fields, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        (void)value;
        bool known = false;
        for (const char* f : fields) known |= key == f;
        if (!known) throw Failure{where + ": unknown field \"" + key + "\""};
    }
}

glm::vec2 Vec2(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw Failure{where + " must be [x, y]"};
    return {v[0].get<float>(), v[1].get<float>()};
}

// A missing field gives the fallback, while one of the wrong type is an error. ReadPoses passes
// the inherited value as the fallback, which is how a pose changes some fields and keeps the rest.
float Number(const json& object, const char* name, float fallback, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw Failure{where + ": \"" + name + "\" must be a number"};
    return it->get<float>();
}

// An absent optional field reads as empty text, so callers cannot tell it from one written as "".
std::string Text(const json& object, const char* name, const std::string& where, bool required = true) {
    auto it = object.find(name);
    if (it == object.end()) {
        if (required) throw Failure{where + ": missing \"" + name + "\""};
        return {};
    }
    if (!it->is_string()) throw Failure{where + ": \"" + name + "\" must be text"};
    return it->get<std::string>();
}

// Resolves every pose to its full set of part values, following "base" links in whatever order the
// poses are written. The rig's parts must have been read before, because each entry is checked
// against them.
void ReadPoses(const json& poses, Rig& rig) {
    if (!poses.is_object()) throw Failure{"\"poses\" must be an object"};
    // Bases may be named after the poses that use them.
    std::map<std::string, const json*> raw;
    for (const auto& [name, value] : poses.items()) raw[name] = &value;
    // Holds the poses on the base chain now being followed. Meeting one again means the chain
    // loops: with A based on B and B on A, resolving A enters B, which asks for A a second time
    // and fails.
    std::set<std::string> resolving;
    std::function<const Pose&(const std::string&)> resolve = [&](const std::string& name) -> const Pose& {
        // A pose already finished is returned as it is, so several poses can share one base, and
        // the loop at the end may meet poses that an earlier one has pulled in.
        if (auto done = rig.poses.find(name); done != rig.poses.end()) return done->second;
        auto it = raw.find(name);
        if (it == raw.end()) throw Failure{"unknown pose \"" + name + "\""};
        if (!resolving.insert(name).second) throw Failure{"pose \"" + name + "\" is its own base"};
        const json& p = *it->second;
        if (!p.is_object()) throw Failure{"pose \"" + name + "\" must be an object"};
        Pose pose;
        if (auto base = p.find("base"); base != p.end()) {
            if (!base->is_string()) throw Failure{"pose \"" + name + "\": \"base\" must be a pose name"};
            // Starts from a copy of the finished base, leaving the base itself unchanged by the
            // fields that follow.
            pose = resolve(base->get<std::string>());
        }
        for (const auto& [part, values] : p.items()) {
            // In a pose, this key names the base and is not looked up as a part.
            if (part == "base") continue;
            const std::string where = "pose \"" + name + "\" part \"" + part + "\"";
            if (!rig.FindPart(part)) throw Failure{where + ": no such part"};
            if (!values.is_object()) throw Failure{where + " must be an object"};
            Only(values, {"x", "y", "r", "sx", "sy", "a"}, where);
            // Finds the inherited entry or makes a default one. If the base has x = 5 and r = 10
            // and this pose gives r = 20, the result is x = 5 and r = 20.
            PartPose& pp = pose.parts[part];
            pp.x = Number(values, "x", pp.x, where);
            pp.y = Number(values, "y", pp.y, where);
            pp.r = Number(values, "r", pp.r, where);
            pp.sx = Number(values, "sx", pp.sx, where);
            pp.sy = Number(values, "sy", pp.sy, where);
            pp.a = Number(values, "a", pp.a, where);
        }
        // Leaves the chain once done; the stored pose answers later requests.
        resolving.erase(name);
        return rig.poses[name] = std::move(pose);
    };
    for (const auto& [name, value] : raw) resolve(name);
}

// Reads one animation and checks each reference it makes. Layers, parts and poses must already be
// in the rig. A wrong type in the fields read with value() or get() throws a json exception, which
// ReadRig reports as well.
AnimationDef ReadAnimation(const json& a, const Rig& rig) {
    if (!a.is_object()) throw Failure{"each animation must be an object"};
    AnimationDef def;
    def.name = Text(a, "name", "animation");
    const std::string where = "animation \"" + def.name + "\"";
    Only(a, {"name", "duration", "frames", "loop", "keys", "ease", "layers", "lowMem", "mirror", "audio", "collider"},
         where);
    // The name becomes part of the generated file names, where a slash would start another folder.
    if (def.name.empty() || def.name.find('/') != std::string::npos) throw Failure{where + ": a bad name"};
    def.duration = Number(a, "duration", 1, where);
    // The negated form also turns away NaN.
    if (!(def.duration > 0)) throw Failure{where + ": \"duration\" must be above 0"};
    // The fraction is cut off before the range check, so 12.7 counts as 12 frames.
    def.frames = static_cast<int>(Number(a, "frames", 1, where));
    if (def.frames < 1 || def.frames > 240) throw Failure{where + ": \"frames\" must be 1 to 240"};
    def.loop = a.value("loop", false);
    def.mirror = a.value("mirror", false);
    def.lowMem = static_cast<int>(Number(a, "lowMem", 0, where));
    if (def.lowMem < 0) throw Failure{where + ": \"lowMem\" must be 0 or more"};
    const std::string ease = a.value("ease", std::string("smooth"));
    // Unknown names fall through to Smooth here and are rejected by the next line.
    def.ease = ease == "linear" ? Ease::Linear : ease == "step" ? Ease::Step : Ease::Smooth;
    if (ease != "linear" && ease != "step" && ease != "smooth") throw Failure{where + ": unknown ease " + ease};
    auto keys = a.find("keys");
    if (keys == a.end() || !keys->is_array() || keys->empty()) throw Failure{where + ": needs \"keys\""};
    // Starts below the valid range so that the first key passes the order check.
    float last = -1;
    for (const json& k : *keys) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_string())
            throw Failure{where + ": a key is [time, \"pose\"]"};
        const float t = k[0].get<float>();
        // Equal times are allowed and give a hard cut between two poses; going back is not. Times
        // 0, 0.5, 0.5, 1 pass, while 0, 0.6, 0.5 fails. SamplePose depends on this order.
        if (t < 0 || t > 1 || t < last) throw Failure{where + ": key times run from 0 to 1 in order"};
        last = t;
        const std::string pose = k[1].get<std::string>();
        if (!rig.poses.count(pose)) throw Failure{where + ": unknown pose \"" + pose + "\""};
        def.keys.emplace_back(t, pose);
    }
    if (auto layers = a.find("layers"); layers != a.end()) {
        // A given list replaces the layers the definition starts with instead of adding to them.
        def.layers.clear();
        for (const json& l : *layers) {
            // An entry that is not text becomes "?", which can never match because layer names are
            // empty or begin with '_'. It therefore ends in the unknown layer error.
            const std::string name = l.is_string() ? l.get<std::string>() : std::string("?");
            bool known = false;
            for (const auto& [layer, parts] : rig.layers) known |= layer == name;
            if (!known) throw Failure{where + ": unknown layer \"" + name + "\""};
            def.layers.push_back(name);
        }
    }
    if (auto audio = a.find("audio"); audio != a.end()) {
        for (const auto& [frame, clips] : audio->items()) {
            // Stays -1 when the key is not a number or does not fit an int, so the range check
            // below reports both cases. Frames count from 0: with 8 frames the last valid key is
            // "7".
            int f = -1;
            try {
                f = std::stoi(frame);
            } catch (...) {}
            if (f < 0 || f >= def.frames) throw Failure{where + ": audio frame " + frame + " is not a frame"};
            for (const json& c : clips) def.audio[f].push_back(c.get<std::string>());
        }
    }
    // Empty means no collider. Otherwise it must name a part, though that part need not be drawn
    // in a layer.
    def.collider = a.value("collider", std::string());
    if (!def.collider.empty() && !rig.FindPart(def.collider))
        throw Failure{where + ": no collider part " + def.collider};
    return def;
}

// A rig built on a shared base file (figures that share one skeleton and one set of animations):
// the base gives the layers, parts, poses and animations; the rig's own part fields replace the
// base's field by field, its own poses replace the base's pose by pose, and its own animations follow the
// base's. The base's animation names get the rig's "prefix" in front.
json WithBase(const json& doc, const std::filesystem::path& file) {
    const std::string baseName = Text(doc, "base", "rig");
    if (baseName.find("..") != std::string::npos) throw Failure{"a base file lies beside the rig: " + baseName};
    std::string text;
    if (engine::IoResult r = engine::AtomicFile::Read(file.parent_path() / baseName, text); !r)
        throw Failure{"base " + baseName + ": " + r.error()};
    const json base = json::parse(text);
    if (!base.is_object()) throw Failure{"base " + baseName + " is not a JSON object"};
    // "base" is not among the allowed fields, so a base file cannot build on another one. The
    // drawing, origin and folders have to come from the rig itself.
    Only(base, {"layers", "parts", "poses", "animations"}, "base " + baseName);
    const std::string prefix = Text(doc, "prefix", "rig", false);
    // Begins as a copy of the rig, so its own fields stand unless replaced below. "base" and
    // "prefix" have done their work and are removed.
    json merged = doc;
    merged.erase("base");
    merged.erase("prefix");
    // Layers are taken whole: a rig that lists its own gets none of the base's.
    if (!merged.contains("layers") && base.contains("layers")) merged["layers"] = base["layers"];
    for (const char* field : {"parts", "poses"}) {
        json combined = base.contains(field) ? base[field] : json::object();
        const json own = doc.contains(field) ? doc[field] : json::object();
        // For parts, update() replaces the named fields alone. A base part with pivot [10, 20] and
        // parent "body", given pivot [12, 20] by the rig, keeps "body" as its parent. A name the
        // base lacks is simply added.
        for (const auto& [name, value] : own.items()) {
            // A part keeps the base's fields it does not name (its parent, say); a pose is replaced.
            if (std::string_view(field) == "parts" && combined.contains(name) && combined[name].is_object() &&
                value.is_object())
                combined[name].update(value);
            else combined[name] = value;
        }
        merged[field] = combined;
    }
    json animations = json::array();
    const json baseAnimations = base.contains("animations") ? base["animations"] : json::array();
    const json ownAnimations = doc.contains("animations") ? doc["animations"] : json::array();
    // Each animation is taken by value because its name is changed: prefix "Big" turns "Walk" into
    // "BigWalk". Entries without a text name pass through untouched for ReadAnimation to reject.
    for (json a : baseAnimations) {
        if (a.is_object() && a.contains("name") && a["name"].is_string())
            a["name"] = prefix + a["name"].get<std::string>();
        animations.push_back(std::move(a));
    }
    // The rig's own names get no prefix. One that equals a prefixed base name is caught by the
    // duplicate check in ReadRig.
    for (const json& a : ownAnimations) animations.push_back(a);
    merged["animations"] = animations;
    return merged;
}

} // namespace

// The pointer leads into the parts vector, so it holds just until parts are added or the rig is
// copied over.
const PartDef* Rig::FindPart(const std::string& name) const {
    for (const PartDef& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

// Reads in the order the checks depend on: the origin before the parts that fall back to it, parts
// before layers and poses, and all of these before the animations. On failure the rig may be
// partly filled and should not be used.
bool ReadRig(const std::filesystem::path& file, Rig& rig, std::string& error) {
    rig = Rig();
    rig.file = file;
    std::string text;
    if (engine::IoResult r = engine::AtomicFile::Read(file, text); !r) {
        error = r.error();
        return false;
    }
    try {
        json doc = json::parse(text);
        if (!doc.is_object()) throw Failure{"a rig is a JSON object"};
        Only(doc,
             {"svg", "origin", "pixelsPerUnit", "meshFolder", "assetFolder", "layers", "parts", "poses", "animations",
              "base", "prefix"},
             "rig");
        // Merged before anything is read, so everything below sees one complete document and need
        // not know about bases.
        if (doc.contains("base")) doc = WithBase(doc, file);
        // Relative to the rig's folder.
        rig.svg = file.parent_path() / Text(doc, "svg", "rig");
        // at() throws a json exception when the field is missing, which the second handler below
        // turns into an error.
        rig.origin = Vec2(doc.at("origin"), "\"origin\"");
        rig.pixelsPerUnit = Number(doc, "pixelsPerUnit", 100, "rig");
        rig.meshFolder = Text(doc, "meshFolder", "rig");
        rig.assetFolder = Text(doc, "assetFolder", "rig");
        for (const std::string* folder : {&rig.meshFolder, &rig.assetFolder})
            if (folder->rfind("Assets/", 0) != 0 || folder->find("..") != std::string::npos)
                throw Failure{"folders are under Assets/: " + *folder};

        const json& parts = doc.at("parts");
        if (!parts.is_object()) throw Failure{"\"parts\" must be an object"};
        // Declared order is kept by reading the layers' order first, then the rest by name.
        std::map<std::string, const json*> byName;
        // The map sorts by name, so rig.parts comes out in name order except where a parent is
        // pulled ahead of its children. Drawing order is not taken from here but from the layers'
        // lists.
        for (const auto& [name, value] : parts.items()) byName[name] = &value;
        std::set<std::string> placed;
        // Adds a part after its parent, which PlaceParts requires. For "arm" hanging on "body",
        // placing "arm" first places "body", giving body, arm; the later turn of "body" finds it
        // placed and returns.
        std::function<void(const std::string&, int)> place = [&](const std::string& name, int depth) {
            if (placed.count(name)) return;
            // A part is marked as placed after its parent is done, so a loop of parents would
            // recurse forever. The depth limit ends it, and also bounds real chains to 32 steps up
            // from the part begun with.
            if (depth > 32) throw Failure{"part \"" + name + "\" hangs on itself"};
            auto it = byName.find(name);
            if (it == byName.end()) throw Failure{"unknown part \"" + name + "\""};
            const json& p = *it->second;
            const std::string where = "part \"" + name + "\"";
            Only(p, {"pivot", "parent"}, where);
            PartDef def;
            def.name = name;
            def.parent = p.value("parent", std::string());
            // Without a pivot of its own, a part turns and scales around the figure's origin.
            def.pivot = p.contains("pivot") ? Vec2(p["pivot"], where + " \"pivot\"") : rig.origin;
            if (!def.parent.empty()) place(def.parent, depth + 1);
            placed.insert(name);
            rig.parts.push_back(def);
        };
        for (const auto& [name, value] : byName) place(name, 0);

        const json& layers = doc.at("layers");
        if (!layers.is_object() || layers.empty()) throw Failure{"\"layers\" must name at least one layer"};
        std::set<std::string> drawn;
        for (const auto& [layer, list] : layers.items()) {
            if (!layer.empty() && layer[0] != '_') throw Failure{"layer names are \"\" or begin with '_': " + layer};
            std::vector<std::string> names;
            for (const json& n : list) {
                const std::string part = n.get<std::string>();
                if (!rig.FindPart(part)) throw Failure{"layer \"" + layer + "\": unknown part \"" + part + "\""};
                // One set serves all layers, so a part listed twice within the same layer is
                // refused too. A part in no layer is allowed and can still carry children or serve
                // as a collider.
                if (!drawn.insert(part).second) throw Failure{"part \"" + part + "\" is drawn in two layers"};
                names.push_back(part);
            }
            rig.layers.emplace_back(layer, std::move(names));
        }
        ReadPoses(doc.at("poses"), rig);
        for (const json& a : doc.at("animations")) rig.animations.push_back(ReadAnimation(a, rig));
        // Checked after merging and prefixing, since two animations with the same name would
        // produce the same output files.
        std::set<std::string> names;
        for (const AnimationDef& a : rig.animations)
            if (!names.insert(a.name).second) throw Failure{"animation \"" + a.name + "\" is declared twice"};
    } catch (const Failure& f) {
        error = f.text;
        return false;
    } catch (const json::exception& e) {
        error = std::string("bad rig: ") + e.what();
        return false;
    }
    return true;
}

} // namespace pipkin::anim

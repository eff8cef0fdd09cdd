// Reading scene, prefab, build-list and clip-set files: parse, check everything, then hand over.
//
// A scene is read in two passes over its JSON. The first builds the object list (names, paths,
// transforms, component types, prefab contents spliced in); the second reads every field, so a
// reference can name any object of the file, earlier or later, and a component reference can be
// checked against the components its target will carry. Prefabs are read the same way, each as a
// file of its own whose references stay inside it. Any fault throws a LoadError with the finished
// message, caught at the public entry points below; nothing reaches a world until a read is clean.
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/scene/JsonScan.h"
#include "engine/scene/SceneData.h"

namespace eng {

namespace {

// Ordered, so that the first wrong key of an object is the first one written.
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Not derived from std::exception, so a handler for that type does not see it. Guarded is what
// catches it, so code that can reach Fail has to run inside a Guarded call.
struct LoadError {
    std::string message;
};

// Being [[noreturn]], it lets a value reader end on a failure without a made-up return value.
[[noreturn]] void Fail(std::string message) { throw LoadError{std::move(message)}; }

// A name longer than any file name the system takes (a scene or prefab name can be one) is cut
// to its first ShownNamePrefix bytes in messages, which keeps them readable and hides nothing a
// real file could be called.
constexpr size_t LongestWholeName = 255;
constexpr size_t ShownNamePrefix = 40;

// A name of 255 bytes stays whole; one of 300 becomes 40 bytes and three dots. If byte 40
// continues a UTF-8 sequence that began at byte 39, the loop steps back to 39 and the whole
// character is dropped.
std::string Cut(std::string_view s) {
    if (s.size() <= LongestWholeName) return std::string(s);
    // Between two UTF-8 sequences, so that the cut name still quotes as JSON.
    size_t n = ShownNamePrefix;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return std::string(s.substr(0, n)) + "...";
}

// Dumping as JSON escapes quotes and line breaks inside the name. The JSON library throws on text
// that is not valid UTF-8, which Guarded also turns into an error.
std::string Quote(std::string_view s) { return Json(Cut(s)).dump(); }

// A path as messages show it: each over-long part cut, and control characters (a prefab name
// may hold a line break) as '?', so that the message stays one line.
std::string Shown(std::string_view path) {
    std::string out;
    // Each part between slashes is cut by itself, so one over-long name does not hide the folders
    // before it or the file name after it.
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        out += Cut(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        out += '/';
        start = slash + 1;
    }
    // The cast matters where char is signed: the bytes of a non-ASCII character would be negative
    // there, count as less than 0x20, and turn into question marks.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

// LoadPrefab and LoadBuildList compare Unreadable's answer with this text to word a missing file
// differently from one that cannot be looked up, so Unreadable must return exactly this.
constexpr const char* NoSuchFile = "no such file";

// Why `file` cannot be read, or nothing when it is there. The system may refuse even to look a
// name up (one longer than a file name may be, a folder it may not enter); that is the file's
// fault like a missing one, not an exception from deep inside the library.
std::optional<std::string> Unreadable(const std::string& file) {
    std::error_code ec;
    // A file that is simply absent leaves ec clear and falls through to the last return; ec is set
    // when the lookup itself failed.
    if (fs::exists(file, ec)) return std::nullopt;
    if (ec) return "cannot be looked up (" + ec.message() + ")";
    return NoSuchFile;
}

// How a wrong value reads in a message: as written, shortened if long.
std::string Describe(const Json& j) {
    std::string s = j.dump();
    // What is returned is at most 60 bytes long: 57 of the value and the three dots.
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

std::string JoinQuoted(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + Quote(n);
    return out;
}

// A place in a file: `object "Ball", component "Rigidbody", field "mass"`.
struct Where {
    std::string file;
    std::vector<std::string> parts;

    // Returns a longer copy and leaves this place as it was, so a caller can keep one Where for an
    // object and extend it separately for each key or component.
    Where With(std::string part) const {
        Where w = *this;
        w.parts.push_back(std::move(part));
        return w;
    }
    // Adds to the last part instead of making a new one: `field "targets"` becomes `field
    // "targets"[2]`, and a list inside a list gives two brackets. It needs at least one part,
    // since back() of an empty vector is undefined.
    Where Index(size_t i) const {
        Where w = *this;
        w.parts.back() += "[" + std::to_string(i) + "]";
        return w;
    }
    // Builds the whole message, as in `Main.json: object "Ball", field "mass": expected a number,
    // found true`. With no parts, the text follows the file name directly.
    [[noreturn]] void Fail(std::string_view what) const {
        std::string m = Shown(file) + ": ";
        for (size_t i = 0; i < parts.size(); ++i) m += (i ? ", " : "") + parts[i];
        if (!parts.empty()) m += ": ";
        m += what;
        // Needs the qualifier: inside this struct a bare Fail would mean this member function.
        eng::Fail(std::move(m));
    }
};

// Null means the key is absent. A key written with the value null is present and gives a pointer
// to a JSON null, which the caller's type check then meets. The pointer goes into `object` and
// lasts only as long as that JSON does.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Looks only at which keys are there. Whether a required key is missing, or holds the wrong kind
// of value, is left to the caller.
void CheckKeys(const Json& object, const std::vector<std::string>& allowed, const Where& w) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            w.Fail("unknown key " + Quote(it.key()) + " (expected one of " + JoinQuoted(allowed) + ")");
}

// Parses a whole file. Keys repeated within one object are refused: the parser would silently
// keep one of them, and a hand-edited scene that sets "active" twice is a mistake either way.
Json ParseFile(const std::string& file) {
    // Asked before opening because a stream that fails to open does not say why.
    if (auto why = Unreadable(file)) Fail(Shown(file) + ": " + *why);
    // Binary, so that the lines and columns the scan reports count the file's bytes as they are.
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(Shown(file) + ": cannot be opened");
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    // Before the reader builds a tree that something later would walk off the end of the stack.
    if (auto fault = scene::ScanJsonText(text))
        Fail(Shown(file) + ": at line " + std::to_string(fault->line) + ", column " + std::to_string(fault->column) +
             ": " + fault->what);

    // One set of keys for each object still open, the innermost last. {"name": "A", "children":
    // [{"name": "B"}]} is accepted because the second "name" goes into the inner object's set; two
    // "name" keys in the same object meet in one set and the insert fails.
    std::vector<std::set<std::string>> openObjects;
    Json::parser_callback_t noteKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start: openObjects.emplace_back(); break;
            case Json::parse_event_t::object_end: openObjects.pop_back(); break;
            case Json::parse_event_t::key:
                // The LoadError goes straight up through the parser. It is no parse_error, so the
                // handler below does not touch it and the message arrives as written here.
                if (!openObjects.back().insert(parsed.get<std::string>()).second)
                    Fail(Shown(file) + ": key " + Quote(parsed.get<std::string>()) + " appears twice in one object");
                break;
            default: break;
        }
        // True keeps the value just parsed; false would make the parser drop it from the result.
        return true;
    };
    try {
        return Json::parse(text, noteKeys);
    } catch (const Json::parse_error& e) {
        // The library's text reads "[json.exception.parse_error.101] parse error at line L, column
        // C: ..."; keep everything after the tag.
        std::string what = e.what();
        size_t tagEnd = what.find("] ");
        Fail(Shown(file) + ": " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)));
    }
}

// --- value readers -------------------------------------------------------------------------

bool AsFloat(const Json& j, float& out) {
    // Numbers only: true and "1" are refused. `out` is written on success alone, so a caller's
    // default survives a failure.
    if (!j.is_number()) return false;
    double d = j.get<double>();
    // Tested before the cast, because converting a double beyond float's range is undefined. 1e39
    // is a fine double but is refused here.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
    out = static_cast<float>(d);
    return true;
}

// Needs exactly n numbers. If a later element is wrong, the earlier ones have already been
// written, so `out` means nothing unless this returns true.
bool AsFloats(const Json& j, size_t n, float* out) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (!AsFloat(j[i], out[i])) return false;
    return true;
}

bool ReadBool(const Json& j, const Where& w) {
    if (!j.is_boolean()) w.Fail("expected true or false, found " + Describe(j));
    return j.get<bool>();
}

std::string ReadString(const Json& j, const Where& w) {
    if (!j.is_string()) w.Fail("expected a string, found " + Describe(j));
    return j.get<std::string>();
}

int ReadInt(const Json& j, const Where& w) {
    const std::string range = "expected a whole number from " + std::to_string(INT_MIN) + " to " +
                              std::to_string(INT_MAX) + ", found " + Describe(j);
    // Has to come before the is_number_integer test, which is true for unsigned numbers as well.
    // Compared as unsigned, 18446744073709551615 is seen to be too large; read as int64_t it would
    // turn into -1 and pass.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) w.Fail(range);
        return static_cast<int>(j.get<uint64_t>());
    }
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if (v < INT_MIN || v > INT_MAX) w.Fail(range);
        return static_cast<int>(v);
    }
    if (j.is_number_float()) {
        // 3.0 is as whole as 3; 1.5 is not.
        double d = j.get<double>();
        // The infinity and fraction tests come first, and the range test next, because casting a
        // double that does not fit an int is undefined.
        if (!std::isfinite(d) || d != std::floor(d)) w.Fail("expected a whole number, found " + Describe(j));
        if (d < INT_MIN || d > INT_MAX) w.Fail(range);
        return static_cast<int>(d);
    }
    w.Fail("expected a whole number, found " + Describe(j));
}

float ReadFloat(const Json& j, const Where& w) {
    float f = 0;
    if (!AsFloat(j, f)) w.Fail("expected a number, found " + Describe(j));
    return f;
}

Vec2 ReadVec2(const Json& j, const Where& w) {
    float v[2];
    if (!AsFloats(j, 2, v)) w.Fail("expected [x, y], found " + Describe(j));
    return {v[0], v[1]};
}

Vec3 ReadVec3(const Json& j, const Where& w) {
    float v[3];
    if (!AsFloats(j, 3, v)) w.Fail("expected [x, y, z], found " + Describe(j));
    return {v[0], v[1], v[2]};
}

Quat ReadRotation(const Json& j, const Where& w) {
    float e[3];
    // Three numbers are Euler angles. Four bare numbers are not taken as a quaternion; that form
    // has to be spelled out with its key.
    if (AsFloats(j, 3, e)) return Quat::Euler(e[0], e[1], e[2]);
    float q[4];
    // The size test refuses any key beside "quat". A squared length below 1e-12, meaning a length
    // below one millionth, counts as zero, since dividing by it would give no usable direction.
    if (j.is_object() && j.size() == 1 && j.contains("quat") && AsFloats(j.at("quat"), 4, q)) {
        // Normalised here as every assignment would, but a zero quaternion has no direction.
        if (q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3] < 1e-12f)
            w.Fail("expected a non-zero quaternion, found " + Describe(j));
        return Quat{q[0], q[1], q[2], q[3]}.Normalized();
    }
    w.Fail("expected Euler angles [x, y, z] in degrees or {\"quat\": [w, x, y, z]}, found " + Describe(j));
}

std::string ReadName(const Json& value, const Where& w) {
    // is_string has to be asked first: get_ref throws the library's own exception on another type,
    // and the message would lose its place in the file. An empty name is refused because names are
    // joined with slashes into the paths that references use.
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        w.Fail("expected a non-empty string, found " + Describe(value));
    return value.get<std::string>();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ReadColor(const Json& j, const Where& w) {
    // Built before anything is read because each way of failing below uses the same text.
    const std::string expected =
        "expected [r, g, b] or [r, g, b, a] with channels from 0 to 1, or \"#rrggbb\" or \"#rrggbbaa\", found " +
        Describe(j);
    // Alpha stays 1 when only three channels are given, in either form. The range check below runs
    // over all four and passes that 1.
    float c[4] = {1, 1, 1, 1};
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        if (!AsFloats(j, j.size(), c)) w.Fail(expected);
        for (float ch : c)
            if (ch < 0 || ch > 1) w.Fail(expected);
        return {c[0], c[1], c[2], c[3]};
    }
    if (j.is_string()) {
        // Hex channels are taken as written (divided by 255), with no gamma conversion.
        const std::string s = j.get<std::string>();
        // Seven characters are '#' and three pairs, nine are '#' and four pairs. The length is
        // tested before s[0] is read.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') w.Fail(expected);
        // i runs over 1, 3, 5 and perhaps 7, so i / 2 is the channel, 0 to 3. In "#ff8000", i = 3
        // reads "80", which is 128, and green becomes 128 / 255, about 0.502.
        for (size_t i = 1; i + 1 < s.size(); i += 2) {
            int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) w.Fail(expected);
            c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {c[0], c[1], c[2], c[3]};
    }
    w.Fail(expected);
}

int ReadEnum(const Json& j, const FieldDesc& desc, const Where& w) {
    // Only a name written exactly as registered matches. A number is refused even if it is one of
    // the enum's values, and falls through to the list of names like an unknown string.
    if (j.is_string())
        for (const auto& [name, value] : desc.enumValues)
            if (name == j.get_ref<const std::string&>()) return value;
    std::vector<std::string> names;
    for (const auto& nv : desc.enumValues) names.push_back(nv.first);
    w.Fail("expected one of " + JoinQuoted(names) + ", found " + Describe(j));
}

// --- probing component types ---------------------------------------------------------------

// Some checks need an instance rather than a registered description: whether a type is a
// behaviour (only those take "enabled"), and whether a component reference field takes a type
// derived from the one it names. The probe makes one instance per type on an inactive object of
// a private world whose batch never closes, so no hook ever runs; all of it is gone when the
// read ends.
class Probe {
public:
    bool IsBehaviour(const ComponentType& type) { return dynamic_cast<Behaviour*>(&Instance(type)) != nullptr; }

    bool Accepts(const FieldDesc& field, const ComponentType& type) {
        // The common case (the field names exactly this type) needs no instance.
        if (field.refType && type.name == ComponentRegistry::NameOf(*field.refType)) return true;
        // Asked with a real instance, so the field's own test can take a derived type. A field
        // without such a test accepts no type but the one it names.
        return field.acceptsComponent && field.acceptsComponent(Instance(type));
    }

private:
    Component& Instance(const ComponentType& type) {
        // One instance per type serves the whole read. Types are told apart by their address in
        // the registry, so types must not be registered again while a Reader is at work.
        if (auto it = made_.find(&type); it != made_.end()) return *it->second;
        // The private world is made on first need, so a read whose checks need no instance never
        // builds one. The batch is opened before the object is created, as anything made earlier
        // would be outside it.
        if (!world_) {
            world_ = std::make_unique<World>(scheduler_);
            world_->BeginBatch();
            object_ = &world_->CreateObject("probe");
            object_->SetActive(false);
        }
        Component& c = type.add(*object_);
        made_[&type] = &c;
        return c;
    }

    // The world goes before the scheduler it was made with.
    Scheduler scheduler_;
    std::unique_ptr<World> world_;
    // This pointer and those in made_ are borrowed from world_, and are of no use once it is gone.
    GameObject* object_ = nullptr;
    std::map<const ComponentType*, Component*> made_;
};

// --- scenes and prefabs --------------------------------------------------------------------

const std::vector<std::string> ObjectKeys = {"name",     "tag",   "active",     "position",
                                             "rotation", "scale", "components", "children"};
// No "components" or "children": a prefab entry can override the root's name, tag, active state
// and transform, and nothing deeper in the prefab.
const std::vector<std::string> PrefabKeys = {"prefab", "name", "tag", "active", "position", "rotation", "scale"};
// The keys an action must have. The list below is the keys it may have, with "arg" checked later
// against the operation.
const std::vector<std::string> ActionKeys = {"ref", "component", "call"};
const std::vector<std::string> ActionKeysWithArg = {"ref", "component", "call", "arg"};

// ("assets", "scenes", "Menu") gives assets/scenes/Menu.json. The ending is joined to the name as
// text, so a dot in a name stays part of it: "Level.1" gives Level.1.json.
std::string AssetFile(const std::string& dir, const char* folder, std::string_view name) {
    return (fs::path(dir) / folder / (std::string(name) + ".json")).string();
}

// For messages about an object whose name is not known yet, placed by its position in the JSON,
// such as /objects/2/children/0. The pointer is empty only for the root of a prefab file.
std::string UnnamedObject(const std::string& pointer) {
    return pointer.empty() ? "the root object" : "object at " + pointer;
}

// Holds the state of one read. Scene and LoadPrefab each make a FileCtx for their file, run
// Structure over it to list the objects, then Fields to fill in the values; a prefab entry met in
// Structure calls LoadPrefab, which does the same one level down. Finished prefabs stay in
// prefabs_ for the Reader's life, so a file changed on disk is seen only by a new Reader.
class Reader {
public:
    explicit Reader(std::string assetsDir) : dir_(std::move(assetsDir)) {}

    scene::SceneData Scene(std::string_view name) {
        FileCtx ctx;
        ctx.file = AssetFile(dir_, "scenes", name);
        Json root = ParseFile(ctx.file);
        Where top{ctx.file, {}};
        if (!root.is_object()) top.Fail("expected {\"objects\": [...]}, found " + Describe(root));
        CheckKeys(root, {"objects"}, top);
        const Json* objects = Member(root, "objects");
        if (!objects) top.Fail("missing \"objects\"");
        if (!objects->is_array())
            top.With("key \"objects\"").Fail("expected a list of objects, found " + Describe(*objects));
        // All roots go through Structure before Fields runs once, so that a field in the first
        // object can refer to the last. Both passes need `root` unchanged and alive, because
        // ctx.nodes points into it.
        for (size_t i = 0; i < objects->size(); ++i) Structure((*objects)[i], ctx, -1, "/objects/" + std::to_string(i));
        Fields(ctx);
        return std::move(ctx.tree.data);
    }

    scene::SceneData Prefab(std::string_view name) {
        Where top{AssetFile(dir_, "prefabs", name), {}};
        // Asked here so that a missing file is reported under its own name; LoadPrefab words the
        // fault for a place that uses the prefab, and here there is none.
        if (auto why = Unreadable(top.file)) top.Fail(*why);
        // LoadPrefab returns a reference into this Reader's cache, so the data is copied out
        // before the Reader goes.
        return LoadPrefab(std::string(name), top).data;
    }

private:
    // paths[i] is the full path of data.objects[i], its names joined with slashes from the root
    // down.
    struct Tree {
        scene::SceneData data;
        std::vector<std::string> paths;
    };
    // tree.data.objects, tree.paths and nodes run in step, one entry per object at the same index.
    // AddObject is the one place that lengthens them, and Fields relies on the indices matching.
    struct FileCtx {
        std::string file;
        Tree tree;
        // The JSON of each object whose fields this file sets; null for objects of a prefab.
        std::vector<const Json*> nodes;
        // First object in file order with each path.
        std::map<std::string, int, std::less<>> byPath;
    };

    // Adds one object to all the parallel lists and returns its index. The parent has to be in the
    // list already, since its path is the start of this one: under "Arena", "Ball" becomes
    // "Arena/Ball".
    int AddObject(FileCtx& ctx, scene::ObjectDef def, const Json* node) {
        int index = static_cast<int>(ctx.tree.data.objects.size());
        std::string path = def.parent < 0 ? def.name : ctx.tree.paths[static_cast<size_t>(def.parent)] + "/" + def.name;
        // try_emplace leaves an existing entry alone, so of two objects with the same path the
        // earlier keeps it. It copies the path, which is why this comes before the move below.
        ctx.byPath.try_emplace(path, index);
        ctx.tree.paths.push_back(std::move(path));
        ctx.tree.data.objects.push_back(std::move(def));
        ctx.nodes.push_back(node);
        return index;
    }

    // Reads the keys objects and prefab entries share (tag, active, transform); false for others.
    static bool ReadCommonKey(const std::string& key, const Json& value, scene::ObjectDef& def, const Where& w) {
        Where at = w.With("key " + Quote(key));
        if (key == "tag") def.tag = ReadString(value, at);
        else if (key == "active") def.active = ReadBool(value, at);
        else if (key == "position") def.position = ReadVec3(value, at);
        else if (key == "rotation") def.rotation = ReadRotation(value, at);
        else if (key == "scale") def.scale = ReadVec3(value, at);
        else return false;
        return true;
    }

    // Pass one: the object, its component types and its children, in file order.
    void Structure(const Json& j, FileCtx& ctx, int parent, const std::string& pointer) {
        const Where file{ctx.file, {}};
        if (!j.is_object())
            file.With(UnnamedObject(pointer))
                .Fail("expected an object {\"name\": ...} or a prefab {\"prefab\": ...}, found " + Describe(j));
        // The key "prefab" alone decides the kind of entry. If "components" or "children" stand
        // beside it, PrefabEntry refuses them as unknown keys.
        if (j.contains("prefab")) return PrefabEntry(j, ctx, parent, pointer);

        // Looked up ahead of the loop, wherever it stands in the object, so that faults in the
        // other keys can name the object by its path.
        const Json* name = Member(j, "name");
        if (!name) file.With(UnnamedObject(pointer)).Fail("missing \"name\"");
        scene::ObjectDef def;
        def.name = ReadName(*name, file.With(UnnamedObject(pointer)).With("key \"name\""));
        def.parent = parent;
        const std::string parentPath = parent < 0 ? "" : ctx.tree.paths[static_cast<size_t>(parent)] + "/";
        const Where w = file.With("object " + Quote(parentPath + def.name));

        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "name" || ReadCommonKey(key, *it, def, w)) continue;
            // Only the kind of value is checked here. The lists are read after the loop,
            // components first, so the order in which a file writes these two keys makes no
            // difference to the result.
            if (key == "components" || key == "children") {
                if (!it->is_array()) w.With("key " + Quote(key)).Fail("expected a list, found " + Describe(*it));
                continue;
            }
            w.Fail("unknown key " + Quote(key) + " (expected one of " + JoinQuoted(ObjectKeys) + ")");
        }

        if (const Json* components = Member(j, "components"))
            for (size_t k = 0; k < components->size(); ++k)
                def.components.push_back(ReadComponentType((*components)[k], w, k));
        // Added before its children, so a parent's index is always lower than theirs. Arena with
        // the children Ball (which holds Glow) and Wall gives Arena 0, Ball 1, Glow 2, Wall 3.
        // Instantiate depends on this when it looks up the parent.
        int index = AddObject(ctx, std::move(def), &j);

        if (const Json* children = Member(j, "children"))
            for (size_t i = 0; i < children->size(); ++i)
                Structure((*children)[i], ctx, index, pointer + "/children/" + std::to_string(i));
    }

    // Reads the type and the enabled switch only; the fields wait for the second pass, when each
    // object they could refer to is listed. Exactly one ComponentDef comes back per entry, which
    // lets Fields pair the two lists by index.
    scene::ComponentDef ReadComponentType(const Json& c, const Where& w, size_t k) {
        const Where at = w.With("components[" + std::to_string(k) + "]");
        if (!c.is_object()) at.Fail("expected a component {\"type\": ...}, found " + Describe(c));
        const Json* type = Member(c, "type");
        if (!type) at.Fail("missing \"type\"");
        if (!type->is_string())
            at.With("key \"type\"").Fail("expected a component type name, found " + Describe(*type));
        scene::ComponentDef def;
        def.type = ComponentRegistry::Find(type->get_ref<const std::string&>());
        // From here messages name the component by its type; before that it can only be given by
        // its position.
        const Where wc = w.With("component " + Quote(type->get<std::string>()));
        if (!def.type) wc.Fail("no component type of that name is registered");
        // "enabled" is the behaviour's switch, unless the type has a field of that name.
        if (const Json* enabled = Member(c, "enabled"); enabled && !def.type->FindField("enabled")) {
            def.enabled = ReadBool(*enabled, wc.With("key \"enabled\""));
            if (!probe_.IsBehaviour(*def.type))
                wc.Fail("\"enabled\" is only for behaviours, and " + def.type->name + " is not one");
        }
        return def;
    }

    void PrefabEntry(const Json& j, FileCtx& ctx, int parent, const std::string& pointer) {
        const Where file{ctx.file, {}};
        const Json& prefab = j.at("prefab");
        if (!prefab.is_string() || prefab.get_ref<const std::string&>().empty())
            file.With(UnnamedObject(pointer))
                .With("key \"prefab\"")
                .Fail("expected a prefab name, found " + Describe(prefab));
        const std::string prefabName = prefab.get<std::string>();
        const std::string parentPath = parent < 0 ? "" : ctx.tree.paths[static_cast<size_t>(parent)] + "/";

        std::string name;
        if (const Json* n = Member(j, "name"))
            name = ReadName(*n, file.With(UnnamedObject(pointer)).With("key \"name\""));
        // Without a name of its own, the entry is shown under the prefab's name until the prefab
        // is read and the root's real name is known, a few lines down.
        Where w = file.With("object " + Quote(parentPath + (name.empty() ? prefabName : name)));
        CheckKeys(j, PrefabKeys, w);

        const Tree& tree = LoadPrefab(prefabName, w);
        // The root's own values, then the entry's overrides on top.
        scene::ObjectDef root = tree.data.objects.front();
        // `root` is a copy, so neither this nor the overrides below reach the cached prefab, and
        // the next entry that uses it starts from the file's own values.
        root.parent = parent;
        if (!name.empty()) root.name = name;
        w = file.With("object " + Quote(parentPath + root.name));
        // The keys "prefab" and "name" also pass through here; ReadCommonKey returns false for
        // them and changes nothing. CheckKeys has already refused all others it does not know.
        for (auto it = j.begin(); it != j.end(); ++it) ReadCommonKey(it.key(), *it, root, w);

        // Splice the prefab's objects in, its internal references shifted to the new indices.
        const int offset = static_cast<int>(ctx.tree.data.objects.size());
        // With 5 objects already listed, offset is 5: a prefab child whose parent was 0 now has
        // parent 5, and a reference to object 1 becomes 6. The root is left out of the parent
        // shift because its parent is already an index in this file, or -1.
        for (size_t i = 0; i < tree.data.objects.size(); ++i) {
            scene::ObjectDef def = i == 0 ? root : tree.data.objects[i];
            if (i > 0) def.parent += offset;
            for (scene::ComponentDef& c : def.components)
                for (scene::FieldSetting& s : c.fields) Shift(s.value, offset);
            // The null node tells Fields to pass this object over, as its values were read with
            // the prefab's own file. Its path is recorded all the same, built on the overridden
            // root name, so this file's references can reach inside the prefab.
            AddObject(ctx, std::move(def), nullptr);
        }
    }

    // Moves the object indices held in a value, going into lists as deep as they go. Component
    // indices stay, because an object's component list is copied whole. Other kinds of value hold
    // no index.
    static void Shift(scene::CheckedValue& value, int offset) {
        if (auto* r = std::get_if<scene::RefTarget>(&value.v)) {
            // A null reference has to remain -1; shifted, it would point at some unrelated object.
            if (r->object >= 0) r->object += offset;
        } else if (auto* actions = std::get_if<scene::ActionTargets>(&value.v)) {
            // Needs no test for null: Actions refuses an entry whose path names no object, so each
            // index here is real.
            for (auto& a : *actions) a.object += offset;
        } else if (auto* list = std::get_if<scene::CheckedList>(&value.v)) {
            for (auto& item : *list) Shift(item, offset);
        }
    }

    // A prefab read once per scene however often it is used, and refused if it includes itself.
    const Tree& LoadPrefab(const std::string& name, const Where& usedAt) {
        // If A uses B and B uses A, chain_ is A, B when A is asked for again, and the message
        // shows A -> B -> A. Without this test the two would load each other until the stack ran
        // out, since a prefab enters the cache only once it is complete.
        if (auto it = std::find(chain_.begin(), chain_.end(), name); it != chain_.end()) {
            std::string cycle;
            for (; it != chain_.end(); ++it) cycle += *it + " -> ";
            usedAt.Fail("prefab " + Quote(name) + " includes itself (" + cycle + name + ")");
        }
        if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second;

        FileCtx ctx;
        ctx.file = AssetFile(dir_, "prefabs", name);
        if (auto why = Unreadable(ctx.file))
            usedAt.Fail("no prefab " + Quote(name) + " (" +
                        (*why == NoSuchFile ? "no file " + Shown(ctx.file) : Shown(ctx.file) + ": " + *why) + ")");
        Json root = ParseFile(ctx.file);
        // The prefab is on the chain while its own entries are read, which is when it could be met
        // again. Nothing takes it off if a read throws, so a Reader is finished after a failure.
        chain_.push_back(name);
        // A prefab file is itself one object, with no list around it, so it yields a single root
        // at index 0. PrefabEntry and InstantiatePrefab both take the first object for the root.
        Structure(root, ctx, -1, "");
        Fields(ctx);
        chain_.pop_back();
        // Only the tree is kept. The node pointers in ctx go into `root`, which ends with this
        // function.
        return prefabs_.emplace(name, std::move(ctx.tree)).first->second;
    }

    // Pass two: every field of the file's own components, references resolved against the
    // complete object list.
    void Fields(FileCtx& ctx) {
        // Objects spliced in from a prefab have a null node and are skipped. For the rest, entry k
        // of the JSON list belongs to components[k], as Structure added them in that order.
        for (size_t i = 0; i < ctx.nodes.size(); ++i) {
            const Json* components = ctx.nodes[i] ? Member(*ctx.nodes[i], "components") : nullptr;
            if (!components) continue;
            for (size_t k = 0; k < components->size(); ++k) {
                const Json& c = (*components)[k];
                scene::ComponentDef& def = ctx.tree.data.objects[i].components[k];
                const Where wc{ctx.file, {"object " + Quote(ctx.tree.paths[i]), "component " + Quote(def.type->name)}};
                for (auto it = c.begin(); it != c.end(); ++it) {
                    const std::string& key = it.key();
                    if (key == "type") continue;
                    // The type is asked first, so a type with its own field called "enabled" gets
                    // the value as a field. Otherwise the key was already read as the behaviour
                    // switch in the first pass and is passed over.
                    const FieldDesc* field = def.type->FindField(key);
                    if (!field) {
                        if (key == "enabled") continue;
                        std::vector<std::string> names;
                        for (const auto& f : def.type->fields) names.push_back(f.name);
                        wc.Fail("unknown field " + Quote(key) + " (" + def.type->name +
                                (names.empty() ? " has no fields)" : " has " + JoinQuoted(names) + ")"));
                    }
                    // Only fields the file writes get an entry. Instantiate sets just these, so a
                    // field left out keeps whatever value the new component starts with.
                    def.fields.push_back({field, Value(*it, *field, field->kind, wc.With("field " + Quote(key)), ctx)});
                }
            }
        }
    }

    // `kind` is passed apart from `field` so that list elements can be read by the same function:
    // the kind is then the element's, while the field still supplies the enum names or the
    // component type wanted.
    scene::CheckedValue Value(const Json& j, const FieldDesc& field, FieldKind kind, const Where& w,
                              const FileCtx& ctx) {
        scene::CheckedValue out;
        switch (kind) {
            case FieldKind::Bool: out.v = ReadBool(j, w); break;
            case FieldKind::Int: out.v = ReadInt(j, w); break;
            case FieldKind::Float: out.v = ReadFloat(j, w); break;
            case FieldKind::String: out.v = ReadString(j, w); break;
            case FieldKind::Vec2: out.v = ReadVec2(j, w); break;
            case FieldKind::Vec3: out.v = ReadVec3(j, w); break;
            case FieldKind::Quat: out.v = ReadRotation(j, w); break;
            case FieldKind::Color: out.v = ReadColor(j, w); break;
            case FieldKind::Enum: out.v = ReadEnum(j, field, w); break;
            // Component -1 means the object itself.
            case FieldKind::ObjectRef: out.v = scene::RefTarget{RefObject(j, w, ctx), -1}; break;
            case FieldKind::ComponentRef: out.v = RefComponent(j, field, w, ctx); break;
            case FieldKind::Action: out.v = Actions(j, w, ctx); break;
            case FieldKind::List: {
                // A field describes one element kind only, so for a list within a list there is
                // nothing to say what the inner elements are.
                if (field.elementKind == FieldKind::List) w.Fail("lists of lists cannot be set from a file");
                if (!j.is_array()) w.Fail("expected a list, found " + Describe(j));
                scene::CheckedList items;
                for (size_t i = 0; i < j.size(); ++i)
                    items.push_back(Value(j[i], field, field.elementKind, w.Index(i), ctx));
                out.v = std::move(items);
                break;
            }
        }
        return out;
    }

    // Takes the full path from a root of this file, matched exactly. Inside a prefab the map holds
    // only the prefab's own objects, so its references cannot reach the scene that uses it.
    int FindPath(const std::string& path, const Where& w, const FileCtx& ctx) const {
        auto it = ctx.byPath.find(path);
        if (it == ctx.byPath.end()) w.Fail("no object has the path " + Quote(path));
        return it->second;
    }

    // The object a {"ref": "Path"} names, or -1 for null.
    int RefObject(const Json& j, const Where& w, const FileCtx& ctx) const {
        if (j.is_null()) return -1;
        // Exactly one key is allowed, so a misspelt or extra key beside "ref" is refused rather
        // than ignored.
        if (!j.is_object() || j.size() != 1 || !j.contains("ref") || !j.at("ref").is_string())
            w.Fail("expected {\"ref\": \"Path/To/Object\"} or null, found " + Describe(j));
        return FindPath(j.at("ref").get<std::string>(), w, ctx);
    }

    scene::RefTarget RefComponent(const Json& j, const FieldDesc& field, const Where& w, const FileCtx& ctx) {
        int object = RefObject(j, w, ctx);
        if (object < 0) return {};
        const auto& components = ctx.tree.data.objects[static_cast<size_t>(object)].components;
        // The first component that fits wins, in file order. On an object with UIImage and UIText,
        // a field that wants UIText gets component 1. The types come from the first pass, so the
        // target may stand later in the file.
        for (size_t k = 0; k < components.size(); ++k)
            if (probe_.Accepts(field, *components[k].type)) return {object, static_cast<int>(k)};
        // A field may name no type, in which case the message falls back to a general wording.
        const char* wanted = field.refType ? ComponentRegistry::NameOf(*field.refType) : "";
        w.Fail("object " + Quote(ctx.tree.paths[static_cast<size_t>(object)]) + " has no " +
               (*wanted ? std::string(wanted) : std::string("component of the type this field takes")));
    }

    scene::ActionTargets Actions(const Json& j, const Where& w, const FileCtx& ctx) const {
        scene::ActionTargets out;
        if (j.is_null()) return out;
        if (!j.is_array())
            w.Fail("expected a list of {\"ref\": ..., \"component\": ..., \"call\": ...}, found " + Describe(j));
        for (size_t i = 0; i < j.size(); ++i) {
            const Json& e = j[i];
            const Where at = w.Index(i);
            if (!e.is_object())
                at.Fail("expected {\"ref\": \"Path\", \"component\": \"Type\", \"call\": \"Operation\"}, found " +
                        Describe(e));
            CheckKeys(e, ActionKeysWithArg, at);
            // CheckKeys has refused what does not belong; this loop makes sure that the three
            // needed keys are there and are strings, so the at() and get() calls after it cannot
            // throw.
            for (const std::string& key : ActionKeys) {
                const Json* v = Member(e, key.c_str());
                if (!v) at.Fail("missing " + Quote(key));
                if (!v->is_string()) at.With("key " + Quote(key)).Fail("expected a string, found " + Describe(*v));
            }
            const std::string typeName = e.at("component").get<std::string>();
            const std::string call = e.at("call").get<std::string>();
            const ComponentType* type = ComponentRegistry::Find(typeName);
            if (!type) at.Fail("unknown component type " + Quote(typeName));
            const ComponentType::Operation* op = type->FindOperation(call);
            if (!op) {
                std::vector<std::string> ops;
                for (const auto& known : type->operations) ops.push_back(known.name);
                at.Fail(typeName + " has no operation " + Quote(call) +
                        (ops.empty() ? " (it has none)" : " (it has " + JoinQuoted(ops) + ")"));
            }
            int object = FindPath(e.at("ref").get<std::string>(), at, ctx);
            const auto& components = ctx.tree.data.objects[static_cast<size_t>(object)].components;
            // Compares the type itself, without the probe, so a component of a derived type does
            // not match here as it may for a reference field. The first one on the object is
            // taken.
            auto found = std::find_if(components.begin(), components.end(),
                                      [&](const scene::ComponentDef& c) { return c.type == type; });
            if (found == components.end())
                at.Fail("object " + Quote(ctx.tree.paths[static_cast<size_t>(object)]) + " has no " + typeName);
            // Operations that take a flag get it from "arg"; the others take none.
            bool arg = false;
            const Json* argJson = Member(e, "arg");
            if (op->callWithFlag) {
                // A flag is never assumed: an operation that takes one must have "arg" written as
                // true or false, and one that takes none refuses the key.
                if (!argJson || !argJson->is_boolean())
                    at.With("key \"arg\"")
                        .Fail(typeName + "." + call + " takes true or false, found " +
                              (argJson ? Describe(*argJson) : std::string("nothing")));
                arg = argJson->get<bool>();
            } else if (argJson) {
                at.With("key \"arg\"").Fail(typeName + "." + call + " takes no argument");
            }
            out.push_back({object, static_cast<int>(found - components.begin()), call, arg});
        }
        return out;
    }

    std::string dir_;
    // LoadPrefab hands out references to these trees while nested prefabs are still being added. A
    // std::map keeps its elements in place on insertion; a vector would not.
    std::map<std::string, Tree> prefabs_;
    // The prefabs being read, outermost first.
    std::vector<std::string> chain_;
    Probe probe_;
};

class FileScene final : public SceneAsset {
public:
    // The data is complete and checked by now, so making the scene needs no further look at the
    // file. It still holds pointers into the component registry, and must be used before types are
    // registered again.
    explicit FileScene(scene::SceneData data) : data_(std::move(data)) {}
    void Instantiate(World& world) const override { scene::Instantiate(data_, world); }

private:
    scene::SceneData data_;
};

// Runs a reader, turning its LoadError (or a library fault it did not foresee) into `error`.
template <class Fn>
bool Guarded(std::string& error, Fn&& fn) {
    // On success `error` is left untouched. Other exceptions, such as running out of memory, are
    // not caught and go on to the caller.
    try {
        fn();
        return true;
    } catch (const LoadError& e) {
        error = e.message;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return false;
}

}  // namespace

SceneProvider MakeFileSceneProvider(std::string assetsDir) {
    return [dir = std::move(assetsDir)](std::string_view name, std::string& error) -> std::unique_ptr<SceneAsset> {
        std::unique_ptr<SceneAsset> asset;
        // A new Reader for each request, so the files are read afresh each time. If the read
        // fails, the assignment does not happen and the provider returns null with `error` set.
        Guarded(error, [&] { asset = std::make_unique<FileScene>(Reader(dir).Scene(name)); });
        return asset;
    };
}

bool InstantiatePrefab(std::string_view name, World& world, std::string& error, GameObject** root) {
    scene::SceneData data;
    // The whole prefab is read and checked before the world is touched. On failure nothing has
    // been created and `root` is not written.
    if (!Guarded(error, [&] { data = Reader(Paths::AssetDir()).Prefab(name); })) return false;
    world.BeginBatch();
    std::vector<GameObject*> objects = scene::Instantiate(data, world);
    // Filled in before the batch closes, so that hooks held back until then already find the
    // caller's pointer set. There is at least one object, since a prefab file without one fails to
    // load.
    if (root) *root = objects.front();
    world.EndBatch();
    return true;
}

// Checks that each listed scene has a file, without opening it; ValidateAllScenes is what reads
// them. Names keep the file's order, and a fault anywhere gives no list rather than a partial one.
std::optional<std::vector<std::string>> LoadBuildList(const std::string& assetsDir, std::string& error) {
    std::vector<std::string> names;
    bool ok = Guarded(error, [&] {
        const Where top{(fs::path(assetsDir) / "scenes" / "build.json").string(), {}};
        Json root = ParseFile(top.file);
        if (!root.is_object()) top.Fail("expected {\"scenes\": [...]}, found " + Describe(root));
        CheckKeys(root, {"scenes"}, top);
        const Json* scenes = Member(root, "scenes");
        if (!scenes) top.Fail("missing \"scenes\"");
        const Where w = top.With("key \"scenes\"");
        if (!scenes->is_array() || scenes->empty())
            w.Fail("expected a list of scene names, the boot scene first, found " + Describe(*scenes));
        for (size_t i = 0; i < scenes->size(); ++i) {
            const Json& s = (*scenes)[i];
            if (!s.is_string() || s.get_ref<const std::string&>().empty())
                w.Index(i).Fail("expected a scene name, found " + Describe(s));
            std::string name = s.get<std::string>();
            // The earlier names are exactly those already pushed, so the fault is reported at the
            // second mention.
            if (std::find(names.begin(), names.end(), name) != names.end())
                w.Index(i).Fail("scene " + Quote(name) + " is listed twice");
            const std::string file = AssetFile(assetsDir, "scenes", name);
            if (auto why = Unreadable(file))
                w.Index(i).Fail(
                    "scene " + Quote(name) +
                    (*why == NoSuchFile ? " has no file " + Shown(file) : ": " + Shown(file) + ": " + *why));
            names.push_back(std::move(name));
        }
    });
    if (!ok) return std::nullopt;
    return names;
}

bool LoadClipSets(const std::string& assetsDir, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(assetsDir, ec)) {
        error = Shown(assetsDir) + ": no such asset folder";
        return false;
    }
    const fs::path folder = fs::path(assetsDir) / "animation";
    if (!fs::is_directory(folder, ec)) {
        if (!ec) return true;
        error = Shown(folder.string()) + ": cannot be looked up (" + ec.message() + ")";
        return false;
    }
    std::vector<std::string> files;
    // Takes regular files directly in the folder and does not enter subfolders. The error_code
    // forms keep a failure from throwing; it ends the loop and is reported below.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path().string());
    if (ec) {
        error = Shown(folder.string()) + ": cannot be listed (" + ec.message() + ")";
        return false;
    }
    // A directory is listed in no fixed order. Sorted, a set defined in both a.json and b.json is
    // always reported against b.json, and the sets are defined in the same order on each run.
    std::sort(files.begin(), files.end());

    // Every file is checked before the library changes, so a bad file leaves it as it was.
    std::vector<std::pair<std::string, std::vector<AnimationClip>>> sets;
    // Maps each set name to the file that defined it, across all the files. The same name twice
    // within one file does not get this far, because ParseFile refuses a repeated key.
    std::map<std::string, std::string> definedIn;
    bool ok = Guarded(error, [&] {
        for (const std::string& file : files) {
            const Where top{file, {}};
            Json root = ParseFile(file);
            if (!root.is_object()) top.Fail("expected {\"sets\": {...}}, found " + Describe(root));
            CheckKeys(root, {"sets"}, top);
            const Json* setsJson = Member(root, "sets");
            if (!setsJson) top.Fail("missing \"sets\"");
            if (!setsJson->is_object())
                top.With("key \"sets\"").Fail("expected {\"set name\": [clips...]}, found " + Describe(*setsJson));
            for (auto it = setsJson->begin(); it != setsJson->end(); ++it) {
                const Where ws = top.With("set " + Quote(it.key()));
                if (auto [d, fresh] = definedIn.emplace(it.key(), file); !fresh)
                    ws.Fail("already defined in " + d->second);
                if (!it->is_array()) ws.Fail("expected a list of clips, found " + Describe(*it));
                std::vector<AnimationClip> clips;
                for (size_t i = 0; i < it->size(); ++i) {
                    const Json& c = (*it)[i];
                    // The clip goes by its position until its name has been read, then by name.
                    Where wc = ws.With("clip " + std::to_string(i));
                    if (!c.is_object())
                        wc.Fail("expected {\"name\": ..., \"length\": ..., \"wrap\": ...}, found " + Describe(c));
                    CheckKeys(c, {"name", "length", "wrap"}, wc);
                    AnimationClip clip;
                    const Json* name = Member(c, "name");
                    if (!name) wc.Fail("missing \"name\"");
                    clip.name = ReadName(*name, wc.With("key \"name\""));
                    wc = ws.With("clip " + Quote(clip.name));
                    for (const auto& other : clips)
                        if (other.name == clip.name) wc.Fail("defined twice");
                    const Json* length = Member(c, "length");
                    if (!length) wc.Fail("missing \"length\"");
                    clip.length = ReadFloat(*length, wc.With("key \"length\""));
                    // Tested after the conversion to float, so a length such as 1e-50, which is
                    // above 0 as written but rounds to 0 as a float, is refused too.
                    if (!(clip.length > 0))
                        wc.With("key \"length\"")
                            .Fail("expected a length in seconds above 0, found " + Describe(*length));
                    // Optional: without it the clip keeps the wrap mode that AnimationClip starts
                    // with.
                    if (const Json* wrap = Member(c, "wrap")) {
                        const std::string mode = wrap->is_string() ? wrap->get<std::string>() : std::string();
                        if (mode == "loop") clip.wrap = WrapMode::Loop;
                        else if (mode == "once") clip.wrap = WrapMode::Once;
                        else if (mode == "hold") clip.wrap = WrapMode::ClampForever;
                        else
                            wc.With("key \"wrap\"")
                                .Fail("expected one of \"loop\", \"once\", \"hold\", found " + Describe(*wrap));
                    }
                    clips.push_back(std::move(clip));
                }
                sets.emplace_back(it.key(), std::move(clips));
            }
        }
    });
    if (!ok) return false;
    for (auto& [name, clips] : sets) ClipLibrary::Define(name, std::move(clips));
    return true;
}

// Reads each listed scene in full and drops the result, so no world is involved. A bad build list
// ends it at once, as there are then no names to go by; a bad scene does not, and each one adds
// its own line to `errors`. Component types have to be registered first, or each scene with a
// component would be refused.
bool ValidateAllScenes(const std::string& assetsDir, std::string& errors) {
    errors.clear();
    std::optional<std::vector<std::string>> names = LoadBuildList(assetsDir, errors);
    if (!names) return false;
    bool ok = true;
    for (const std::string& name : *names) {
        std::string error;
        // A fresh reader per scene: a failed read may leave its prefab chain half walked.
        if (Guarded(error, [&] { Reader(assetsDir).Scene(name); })) continue;
        ok = false;
        errors += (errors.empty() ? "" : "\n") + error;
    }
    return ok;
}

}  // namespace eng

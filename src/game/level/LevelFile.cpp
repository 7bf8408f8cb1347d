/*
 * Reads a level's JSON text into a description and stops at the first problem. Load fetches the
 * text and Parse runs ReadLevel, whose section readers share one report, then CheckLevel on the
 * finished description. A problem in a reader travels as an exception up to Parse, which turns it
 * into the result's error, so the readers use their values without testing for failure. Each
 * object reader ends its key reading with RejectUnknown, so a new key has to be read before that
 * call.
 */
#include "game/level/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

#include "game/level/LevelNames.h"
#include "game/level/detail/LevelChecks.h"
#include "platform/math/Quat.h"
#include "platform/scene/Layers.h"
#include "platform/storage/Files.h"
#include "utils/JsonFields.h"

namespace CustomGame {

using namespace LevelDetail;
using Json = nlohmann::json;
using Platform::Color;
using Platform::Vec3;

namespace {

// The longest side of a grid; with LevelFile::kMaxGridCells, what the game still runs at speed.
constexpr int kMaxGridEdge = 1024;
constexpr float kDefaultThickness = 0.5f;

// Drawing colours when the file gives none.
constexpr Color kGroundColor{0.30f, 0.62f, 0.23f, 1};
constexpr Color kRampColor{0.36f, 0.66f, 0.27f, 1};
constexpr Color kMaskColor{0.55f, 0.38f, 0.25f, 1};
constexpr Color kStairsColor{0.62f, 0.60f, 0.56f, 1};
constexpr Color kWallColor{0.25f, 0.42f, 0.20f, 1};

using Fields = Core::BasicJsonFields<Json>;
constexpr Fields::Need kRequired = Fields::kRequired;

// Level files stop at their first problem: a reader that goes on has read a good value.
Vec3 Point(Fields& o, std::string_view key) {
    Vec3 v;
    o.Point(key, v, kRequired);
    return v;
}

// The fallback doubles as the output: the field reader overwrites it when the key is given, and
// otherwise it comes back as passed.
float Positive(Fields& o, std::string_view key, float fallback) {
    o.Positive(key, fallback);
    return fallback;
}

std::string Text(Fields& o, std::string_view key, std::string fallback) {
    o.String(key, fallback);
    return fallback;
}

// Every edge greater than 0.
Vec3 Size(Fields& o, std::string_view key) {
    const Vec3 s = Point(o, key);
    // Written as a negated "all greater than 0", so a NaN edge fails as well.
    if (!(s.x > 0 && s.y > 0 && s.z > 0)) o.Fail(key, "every edge must be greater than 0");
    return s;
}

Color Colour(Fields& o, std::string_view key, Color fallback) {
    const Json* v = o.Find(key);
    if (!v) return fallback;
    const char* shape = "must be an array of 3 or 4 numbers from 0 to 1";
    // Bounds the size before the loop writes into the four-element array.
    if (!v->is_array() || (v->size() != 3 && v->size() != 4)) o.Fail(key, shape);
    // Alpha starts at 1, so the three numbers [0.2, 0.4, 0.6] give an opaque colour.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) o.Fail(key, shape);
        c[i] = static_cast<float>((*v)[i].get<double>());
        if (!(c[i] >= 0 && c[i] <= 1)) o.Fail(key, shape);
    }
    return {c[0], c[1], c[2], c[3]};
}

const Json& List(Fields& doc, std::string_view key, Fields::Need need) {
    // Static, because a reference to it is returned; an absent optional list then simply reads as
    // one with no pieces.
    static const Json empty = Json::array();
    const Json* list = doc.Array(key, need);
    return list ? *list : empty;
}

std::string LayerOf(Fields& o, std::string fallback) {
    std::string layer = Text(o, "layer", std::move(fallback));
    // Checked here because LevelBuilder passes over an unknown layer without a word, which would
    // leave the piece on the wrong layer.
    if (Platform::Layers::NameToLayer(layer) < 0) o.Fail("layer", "unknown layer \"" + layer + "\"");
    return layer;
}

void ReadBox(Fields& o, LevelPiece& p) {
    p.center = Point(o, "center");
    p.size = Size(o, "size");
    // Rotation is optional, and a box without it stays unturned.
    p.rotation = {};
    o.Point("rotation", p.rotation);
}

// A sloped piece given by the middle points of its top surface's low and high edges: a box turned
// about x (running along z) or about z (running along x).
void ReadSlope(Fields& o, LevelPiece& p) {
    Vec3 from = Point(o, "from"), to = Point(o, "to");
    float width = 0;
    o.Positive("width", width, kRequired);
    const float thickness = Positive(o, "thickness", kDefaultThickness);
    Vec3 d = to - from;
    // Exactly one of x and z may differ between the ends. A diagonal run, a purely vertical one
    // and two equal points match neither case and are refused.
    const bool alongZ = d.x == 0 && d.z != 0, alongX = d.z == 0 && d.x != 0;
    if (!alongX && !alongZ) o.Fail("to", "must lie along x or along z from \"from\"");
    // Makes the run positive, so the angles below stay between -90 and 90 degrees and the box
    // comes out the same whichever end is given first.
    if ((alongZ && d.z < 0) || (alongX && d.x < 0)) {
        std::swap(from, to);
        d = -d;
    }
    const float length = d.Length();
    constexpr float kRad2Deg = Platform::Mathf::Rad2Deg;
    if (alongZ) {
        // A positive turn about x tips the +z end down, hence the minus. A rise of 3 over a run of
        // 4 gives about -36.87 degrees and a length of 5.
        p.rotation = {std::atan2(-d.y, d.z) * kRad2Deg, 0, 0};
        p.size = {width, thickness, length};
    } else {
        p.rotation = {0, 0, std::atan2(d.y, d.x) * kRad2Deg};
        p.size = {length, thickness, width};
    }
    // The given points lie on the top surface, so the centre sits half a thickness below their
    // midpoint along the box's own up axis. From (0, 0, 0) to (0, 3, 4) with thickness 0.5, up is
    // (0, 0.8, -0.6) and the centre is (0, 1.3, 2.15).
    const Vec3 up = Platform::Quat::Euler(p.rotation) * Vec3::Up();
    p.center = (from + to) * 0.5f - up * (thickness * 0.5f);
}

// `slopes`: the piece may be given by its ends instead of as a box. True when it was.
bool ReadShape(Fields& o, LevelPiece& p, bool slopes) {
    if (slopes) {
        const bool slope = o.Has("from") || o.Has("to") || o.Has("width") || o.Has("thickness");
        const bool box = o.Has("center") || o.Has("size") || o.Has("rotation");
        // Equal flags mean that both forms were mixed or that neither was given; both are refused.
        if (slope == box) o.FailHere("give either center, size and rotation, or from, to and width");
        if (slope) {
            ReadSlope(o, p);
            return true;
        }
    }
    ReadBox(o, p);
    return false;
}

LevelPiece NewPiece(PieceKind kind, size_t index) {
    LevelPiece p;
    p.kind = kind;
    p.index = static_cast<int>(index);
    return p;
}

std::vector<LevelPiece> ReadGround(Fields& doc) {
    const Json& list = List(doc, "ground", kRequired);
    // An empty list passes the required-key test, so it needs its own check.
    if (list.empty()) doc.Fail("ground", "must hold at least one piece");
    std::vector<LevelPiece> out;
    for (size_t i = 0; i < list.size(); ++i) {
        Fields o(doc.Report(), list[i], Core::JsonPath("ground", i));
        LevelPiece p = NewPiece(PieceKind::Ground, i);
        ReadBox(o, p);
        p.layer = LayerOf(o, std::string(LevelNames::kLayerGround));
        p.tag = Text(o, "tag", "");
        p.color = Colour(o, "color", kGroundColor);
        o.RejectUnknown();
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<LevelPiece> ReadRamps(Fields& doc) {
    const Json& list = List(doc, "ramps", Fields::Need::Optional);
    std::vector<LevelPiece> out;
    for (size_t i = 0; i < list.size(); ++i) {
        Fields o(doc.Report(), list[i], Core::JsonPath("ramps", i));
        LevelPiece p = NewPiece(PieceKind::Ramp, i);
        // Only the box form needs this test, since ReadSlope turns about a single axis by itself.
        // A rotation of (10, 0, 0) passes, while (10, 0, 5) or any turn about y fails.
        if (!ReadShape(o, p, true) && (p.rotation.y != 0 || (p.rotation.x != 0 && p.rotation.z != 0)))
            o.Fail("rotation", "a ramp turns about x or about z only");
        p.layer = LayerOf(o, std::string(LevelNames::kLayerGround));
        p.tag = Text(o, "tag", "");
        p.color = Colour(o, "color", kRampColor);
        o.RejectUnknown();
        out.push_back(std::move(p));
    }
    return out;
}

// Masks, stairs and walls: boxes whose layer and tag come with their kind.
std::vector<LevelPiece> ReadFixed(Fields& doc, const char* key, PieceKind kind, std::string_view layer, std::string_view tag,
                                  Color color, bool slopes) {
    const Json& list = List(doc, key, Fields::Need::Optional);
    std::vector<LevelPiece> out;
    for (size_t i = 0; i < list.size(); ++i) {
        Fields o(doc.Report(), list[i], Core::JsonPath(key, i));
        LevelPiece p = NewPiece(kind, i);
        ReadShape(o, p, slopes);
        p.layer = std::string(layer);
        p.tag = std::string(tag);
        p.color = Colour(o, "color", color);
        // This reader never asks for "layer" or "tag", so a file that sets them here is refused
        // instead of being quietly overruled.
        o.RejectUnknown();
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<LevelLadder> ReadLadders(Fields& doc) {
    const Json& list = List(doc, "ladders", Fields::Need::Optional);
    std::vector<LevelLadder> out;
    for (size_t i = 0; i < list.size(); ++i) {
        Fields o(doc.Report(), list[i], Core::JsonPath("ladders", i));
        LevelLadder l;
        l.top = Point(o, "top");
        l.bottom = Point(o, "bottom");
        // Optional: without the key the ladder keeps the struct's default of 0.75.
        o.Positive("radius", l.radius);
        o.RejectUnknown();
        out.push_back(l);
    }
    return out;
}

LevelSellZone ReadSellZone(Fields& doc) {
    Fields o(doc.Report(), *doc.Require("sellZone"), "sellZone");
    LevelSellZone z;
    z.center = Point(o, "center");
    o.Positive("radius", z.radius);
    z.spawnPoint = Point(o, "spawnPoint");
    z.seller = Point(o, "seller");
    o.RejectUnknown();
    return z;
}

LevelGridSize ReadGridSize(Fields& doc) {
    Fields o(doc.Report(), *doc.Require("gridSize"), "gridSize");
    LevelGridSize g{};
    o.Int("x", g.x, kRequired);
    o.Int("y", g.y, kRequired);
    o.RejectUnknown();
    for (auto [key, v] : {std::pair{"x", g.x}, std::pair{"y", g.y}}) {
        if (v <= 0) o.Fail(key, "must be greater than 0");
        if (v > kMaxGridEdge) o.Fail(key, "must be at most " + std::to_string(kMaxGridEdge));
    }
    // The side limits alone would let through 1024 by 1024, or 1,048,576 cells, so the product has
    // its own limit. It is taken in 64 bits and cannot overflow.
    if (static_cast<int64_t>(g.x) * g.y > LevelFile::kMaxGridCells)
        o.FailHere("must hold at most " + std::to_string(LevelFile::kMaxGridCells) + " cells");
    return g;
}

// With reading stopped at the first problem, the order of these calls decides which of several
// mistakes is reported.
LevelDescription ReadLevel(Core::JsonReport& report, const Json& root) {
    Fields doc(report, root);
    LevelDescription d;
    doc.String("name", d.name, kRequired);
    if (d.name.empty()) doc.Fail("name", "must not be empty");
    d.gridSize = ReadGridSize(doc);
    // The struct's own default, 0.25, is passed in as the fallback, so it is kept in one place.
    d.cellSize = Positive(doc, "cellSize", d.cellSize);
    doc.Float("yOffset", d.yOffset);
    d.ground = ReadGround(doc);
    d.ramps = ReadRamps(doc);
    d.masks = ReadFixed(doc, "masks", PieceKind::Mask, LevelNames::kLayerMask, LevelNames::kTagMask, kMaskColor, false);
    d.stairs = ReadFixed(doc, "stairs", PieceKind::Stairs, LevelNames::kLayerLevel, LevelNames::kTagStairs, kStairsColor, true);
    d.walls = ReadFixed(doc, "walls", PieceKind::Wall, LevelNames::kLayerLevel, "", kWallColor, false);
    d.ladders = ReadLadders(doc);
    d.sellZone = ReadSellZone(doc);
    Vec3 spawn;
    // The optional stays empty without the key, and the builder then creates no override marker.
    if (doc.Point("firstCharacterOverrideSpawn", spawn)) d.firstCharacterOverrideSpawn = spawn;
    d.boat = Point(doc, "boat");
    // Has to follow the last top-level read, or a valid section would be refused as unknown.
    doc.RejectUnknown();
    return d;
}

LevelFileResult Failed(std::string message) {
    LevelFileResult r;
    r.error = std::move(message);
    return r;
}

}  // namespace

LevelFileResult LevelFile::Parse(std::string_view text, std::string_view fileName) {
    Core::JsonReport report(std::string(fileName), Core::JsonReport::Mode::Stop);
    try {
        LevelFileResult r;
        // The description holds its own copies of everything, so the parsed document is not needed
        // after this statement.
        r.level = ReadLevel(report, *report.Parse<Json>(text));
        r.level.file = std::string(fileName);
        CheckLevel(r.level, report);
        // Set only once CheckLevel has returned. A throw before this abandons the half-filled
        // result, and Failed starts a new one that carries just the message.
        r.ok = true;
        return r;
    } catch (const Core::JsonProblem& p) {
        return Failed(p.what());
    } catch (const std::exception& e) {
        // Other exceptions, such as a standard library error, know nothing of the level, so the
        // file name is put in front of their text.
        return Failed(Core::JsonMessage(fileName, "", std::string("cannot be read (") + e.what() + ")"));
    }
}

LevelFileResult LevelFile::Load(const std::filesystem::path& file) {
    // The generic form uses forward slashes on every platform, so messages read the same
    // everywhere.
    const std::string name = file.generic_string();
    const auto text = Platform::Files::ReadText(file);
    if (!text) return Failed(Core::JsonMessage(name, "", "cannot be read"));
    return Parse(*text, name);
}

std::vector<std::filesystem::path> LevelFile::ListFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    // With an error code the iterator does not throw on a missing or unreadable folder; it starts
    // at the end and the list stays empty. Subfolders are not entered.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") out.push_back(it->path());
    // Directory iteration has no specified order, so sorting by path makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace CustomGame

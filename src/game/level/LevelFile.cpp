#include "game/level/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

#include "game/level/LevelNames.h"
#include "game/level/detail/LevelChecks.h"
#include "game/level/detail/LevelJson.h"
#include "platform/math/Quat.h"
#include "platform/scene/Layers.h"
#include "platform/storage/Files.h"

namespace CustomGame {

using namespace LevelDetail;
using Platform::Color;
using Platform::Vec3;

namespace {

constexpr int kMaxGridEdge = 4096;
constexpr float kDefaultThickness = 0.5f;

// Drawing colours when the file gives none.
constexpr Color kGroundColor{0.30f, 0.62f, 0.23f, 1};
constexpr Color kRampColor{0.36f, 0.66f, 0.27f, 1};
constexpr Color kMaskColor{0.55f, 0.38f, 0.25f, 1};
constexpr Color kStairsColor{0.62f, 0.60f, 0.56f, 1};
constexpr Color kWallColor{0.25f, 0.42f, 0.20f, 1};

std::string LayerOf(const JsonObject& o, std::string fallback) {
    std::string layer = o.Text("layer", std::move(fallback));
    if (Platform::Layers::NameToLayer(layer) < 0) Fail(o.Field("layer"), "unknown layer \"" + layer + "\"");
    return layer;
}

void ReadBox(const JsonObject& o, LevelPiece& p) {
    p.center = o.Point("center");
    p.size = o.Size("size");
    p.rotation = o.Point("rotation", {});
}

// A sloped piece given by the middle points of its top surface's low and high edges: a box turned
// about x (running along z) or about z (running along x).
void ReadSlope(const JsonObject& o, LevelPiece& p) {
    Vec3 from = o.Point("from"), to = o.Point("to");
    const float width = o.Positive("width");
    const float thickness = o.Positive("thickness", kDefaultThickness);
    Vec3 d = to - from;
    const bool alongZ = d.x == 0 && d.z != 0, alongX = d.z == 0 && d.x != 0;
    if (!alongX && !alongZ) Fail(o.Field("to"), "must lie along x or along z from \"from\"");
    if ((alongZ && d.z < 0) || (alongX && d.x < 0)) {
        std::swap(from, to);
        d = -d;
    }
    const float length = d.Length();
    constexpr float kRad2Deg = Platform::Mathf::Rad2Deg;
    if (alongZ) {
        p.rotation = {std::atan2(-d.y, d.z) * kRad2Deg, 0, 0};
        p.size = {width, thickness, length};
    } else {
        p.rotation = {0, 0, std::atan2(d.y, d.x) * kRad2Deg};
        p.size = {length, thickness, width};
    }
    const Vec3 up = Platform::Quat::Euler(p.rotation) * Vec3::Up();
    p.center = (from + to) * 0.5f - up * (thickness * 0.5f);
}

bool SlopeForm(const JsonObject& o) {
    const bool slope = o.Has("from") || o.Has("to") || o.Has("width") || o.Has("thickness");
    const bool box = o.Has("center") || o.Has("size") || o.Has("rotation");
    if (slope == box) Fail(o.Path(), "give either center, size and rotation, or from, to and width");
    return slope;
}

LevelPiece NewPiece(PieceKind kind, size_t index) {
    LevelPiece p;
    p.kind = kind;
    p.index = static_cast<int>(index);
    return p;
}

std::vector<LevelPiece> ReadGround(const JsonObject& doc) {
    const Json& list = doc.List("ground", true);
    if (list.empty()) Fail("ground", "must hold at least one piece");
    std::vector<LevelPiece> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const JsonObject o(list[i], Indexed("ground", i), {"center", "size", "rotation", "layer", "tag", "color"});
        LevelPiece p = NewPiece(PieceKind::Ground, i);
        ReadBox(o, p);
        p.layer = LayerOf(o, std::string(LevelNames::kLayerGround));
        p.tag = o.Text("tag", "");
        p.color = o.Colour("color", kGroundColor);
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<LevelPiece> ReadRamps(const JsonObject& doc) {
    const Json& list = doc.List("ramps", false);
    std::vector<LevelPiece> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const JsonObject o(list[i], Indexed("ramps", i),
                           {"center", "size", "rotation", "from", "to", "width", "thickness", "layer", "tag", "color"});
        LevelPiece p = NewPiece(PieceKind::Ramp, i);
        if (SlopeForm(o)) {
            ReadSlope(o, p);
        } else {
            ReadBox(o, p);
            if (p.rotation.y != 0 || (p.rotation.x != 0 && p.rotation.z != 0))
                Fail(o.Field("rotation"), "a ramp turns about x or about z only");
        }
        p.layer = LayerOf(o, std::string(LevelNames::kLayerGround));
        p.tag = o.Text("tag", "");
        p.color = o.Colour("color", kRampColor);
        out.push_back(std::move(p));
    }
    return out;
}

// Masks, stairs and walls: boxes whose layer and tag come with their kind.
std::vector<LevelPiece> ReadFixed(const JsonObject& doc, const char* key, PieceKind kind, std::string_view layer,
                                  std::string_view tag, Color color, bool slopes) {
    const Json& list = doc.List(key, false);
    std::vector<LevelPiece> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string path = Indexed(key, i);
        const JsonObject o = slopes
                                 ? JsonObject(list[i], path, {"center", "size", "rotation", "from", "to", "width", "thickness", "color"})
                                 : JsonObject(list[i], path, {"center", "size", "rotation", "color"});
        LevelPiece p = NewPiece(kind, i);
        if (slopes && SlopeForm(o)) ReadSlope(o, p);
        else ReadBox(o, p);
        p.layer = std::string(layer);
        p.tag = std::string(tag);
        p.color = o.Colour("color", color);
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<LevelLadder> ReadLadders(const JsonObject& doc) {
    const Json& list = doc.List("ladders", false);
    std::vector<LevelLadder> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const JsonObject o(list[i], Indexed("ladders", i), {"top", "bottom", "radius"});
        LevelLadder l;
        l.top = o.Point("top");
        l.bottom = o.Point("bottom");
        l.radius = o.Positive("radius", l.radius);
        out.push_back(l);
    }
    return out;
}

LevelSellZone ReadSellZone(const JsonObject& doc) {
    const JsonObject o(doc.Require("sellZone"), "sellZone", {"center", "radius", "spawnPoint", "seller"});
    LevelSellZone z;
    z.center = o.Point("center");
    z.radius = o.Positive("radius", z.radius);
    z.spawnPoint = o.Point("spawnPoint");
    z.seller = o.Point("seller");
    return z;
}

LevelGridSize ReadGridSize(const JsonObject& doc) {
    const JsonObject o(doc.Require("gridSize"), "gridSize", {"x", "y"});
    LevelGridSize g{o.Integer("x"), o.Integer("y")};
    for (auto [key, v] : {std::pair{"x", g.x}, std::pair{"y", g.y}}) {
        if (v <= 0) Fail(o.Field(key), "must be greater than 0");
        if (v > kMaxGridEdge) Fail(o.Field(key), "must be at most " + std::to_string(kMaxGridEdge));
    }
    if (static_cast<int64_t>(g.x) * g.y > LevelFile::kMaxGridCells)
        Fail("gridSize", "must hold at most " + std::to_string(LevelFile::kMaxGridCells) + " cells");
    return g;
}

LevelDescription ReadLevel(const Json& root) {
    const JsonObject doc(root, "",
                         {"name", "gridSize", "cellSize", "yOffset", "ground", "ramps", "masks", "stairs", "walls", "ladders",
                          "sellZone", "firstCharacterOverrideSpawn", "boat"});
    LevelDescription d;
    d.name = doc.Text("name");
    if (d.name.empty()) Fail("name", "must not be empty");
    d.gridSize = ReadGridSize(doc);
    d.cellSize = doc.Positive("cellSize", d.cellSize);
    d.yOffset = doc.Number("yOffset", d.yOffset);
    d.ground = ReadGround(doc);
    d.ramps = ReadRamps(doc);
    d.masks = ReadFixed(doc, "masks", PieceKind::Mask, LevelNames::kLayerMask, LevelNames::kTagMask, kMaskColor, false);
    d.stairs = ReadFixed(doc, "stairs", PieceKind::Stairs, LevelNames::kLayerLevel, LevelNames::kTagStairs, kStairsColor, true);
    d.walls = ReadFixed(doc, "walls", PieceKind::Wall, LevelNames::kLayerLevel, "", kWallColor, false);
    d.ladders = ReadLadders(doc);
    d.sellZone = ReadSellZone(doc);
    d.firstCharacterOverrideSpawn = doc.OptionalPoint("firstCharacterOverrideSpawn");
    d.boat = doc.Point("boat");
    return d;
}

LevelFileResult Failed(std::string_view file, const LevelFileProblem& p) {
    LevelFileResult r;
    r.error = std::string(file) + ": " + (p.field.empty() ? "" : p.field + ": ") + p.problem;
    return r;
}

}  // namespace

LevelFileResult LevelFile::Parse(std::string_view text, std::string_view fileName) {
    try {
        Json root;
        try {
            root = Json::parse(text);
        } catch (const Json::parse_error& e) {
            Fail("", "not valid JSON (error at byte " + std::to_string(e.byte) + ")");
        }
        LevelFileResult r;
        r.level = ReadLevel(root);
        r.level.file = std::string(fileName);
        CheckLevel(r.level);
        r.ok = true;
        return r;
    } catch (const LevelFileProblem& p) {
        return Failed(fileName, p);
    } catch (const std::exception& e) {
        return Failed(fileName, {"", std::string("cannot be read (") + e.what() + ")"});
    }
}

LevelFileResult LevelFile::Load(const std::filesystem::path& file) {
    const std::string name = file.generic_string();
    const auto text = Platform::Files::ReadText(file);
    if (!text) return Failed(name, {"", "cannot be read"});
    return Parse(*text, name);
}

std::vector<std::filesystem::path> LevelFile::ListFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace CustomGame

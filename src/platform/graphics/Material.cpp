/*
 * Holds a material's shader, named values and draw state, and stamps edits so that a reader can
 * tell what changed. The setters here raise the version, and all but a change of the main colour
 * also take a new look id through ChangedLook. Material ids and look ids are drawn from one
 * counter.
 */
#include "platform/graphics/Material.h"

#include <array>
#include <atomic>

#include "platform/log/Log.h"

namespace Platform {
namespace {
// Counting starts at 1, so 0 stays free; the atomic keeps ids distinct when several threads make
// materials.
uint64_t NextMaterialId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
constexpr std::array<std::string_view, 6> kShaders = {Material::kLit,    Material::kUnlit,    Material::kGrass,
                                                      Material::kSprite, Material::kParticle, Material::kUi};
}  // namespace

bool Material::IsKnownShader(std::string_view shader) {
    for (std::string_view s : kShaders)
        if (s == shader) return true;
    return false;
}

Material::Material(std::string_view shader, std::string name)
    : _name(std::move(name)), _id(NextMaterialId()), _lookId(NextMaterialId()) {
    // Runs after the name is set because the error for an unknown shader prints it. It also leaves
    // a new material at version 2.
    SetShader(shader);
}

std::shared_ptr<Material> Material::Create(std::string_view shader, Color color, std::string name) {
    auto m = std::make_shared<Material>(shader, std::move(name));
    // Stores the colour even when it is white, so HasColor(kColor) is true for materials made
    // here.
    m->SetMainColor(color);
    return m;
}

// Textures are shared, not duplicated. The look id is kept so the copy can batch with its source,
// while the version starts again at 1.
Material::Material(const Material& other)
    : _name(other._name),
      _shader(other._shader),
      _colors(other._colors),
      _floats(other._floats),
      _textures(other._textures),
      _blend(other._blend),
      _doubleSided(other._doubleSided),
      _id(NextMaterialId()),
      _lookId(other._lookId) {}

Material& Material::operator=(const Material& other) {
    if (this == &other) return *this;
    _name = other._name;
    _shader = other._shader;
    _colors = other._colors;
    _floats = other._floats;
    _textures = other._textures;
    _blend = other._blend;
    _doubleSided = other._doubleSided;
    _lookId = other._lookId;
    // The id stays this material's own, so only the raised version tells that its contents were
    // replaced.
    ++_version;
    return *this;
}

void Material::ChangedLook() {
    _lookId = NextMaterialId();
    ++_version;
}

void Material::SetShader(std::string_view shader) {
    if (IsKnownShader(shader)) {
        _shader = shader;
    } else {
        Log::Error("[Material] unknown shader \"" + std::string(shader) + "\" on material \"" + _name + "\", drawn as lit");
        _shader = kLit;
    }
    ChangedLook();
}

Color Material::GetColor(std::string_view name) const {
    auto it = _colors.find(name);
    return it != _colors.end() ? it->second : Color::White();
}

void Material::SetColor(std::string_view name, Color c) {
    auto it = _colors.find(name);
    if (it != _colors.end()) it->second = c;
    else _colors.emplace(std::string(name), c);
    // The main colour is not part of the look: changing it must keep the look id, or copies that
    // differ only in colour would stop batching.
    if (name == kColor) ++_version;
    else ChangedLook();
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = _floats.find(name);
    return it != _floats.end() ? it->second : fallback;
}

void Material::SetFloat(std::string_view name, float v) {
    auto it = _floats.find(name);
    if (it != _floats.end()) it->second = v;
    else _floats.emplace(std::string(name), v);
    ChangedLook();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto it = _textures.find(name);
    return it != _textures.end() ? it->second : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    auto it = _textures.find(name);
    if (it != _textures.end()) it->second = std::move(texture);
    else _textures.emplace(std::string(name), std::move(texture));
    ChangedLook();
}

void Material::SetBlend(BlendMode mode) {
    _blend = mode;
    ChangedLook();
}

Color Material::DrawColor() const {
    const Color main = MainColor();
    const auto tint = _colors.find(kTintColor);
    if (tint == _colors.end()) return main;
    const Color t = tint->second;
    return {main.r * t.r, main.g * t.g, main.b * t.b, main.a * t.a};
}

// An explicit mode wins, then the shaders that blend anyway. Otherwise the drawn alpha decides, so
// a tint alone can switch the result: main alpha 1 times tint alpha 0.4 gives 0.4, hence
// Transparent.
BlendMode Material::EffectiveBlend() const {
    if (_blend != BlendMode::Auto) return _blend;
    if (_shader == kSprite || _shader == kParticle || _shader == kUi) return BlendMode::Transparent;
    return DrawColor().a < 1 ? BlendMode::Transparent : BlendMode::Opaque;
}

void Material::SetDoubleSided(bool on) {
    _doubleSided = on;
    ChangedLook();
}

}  // namespace Platform

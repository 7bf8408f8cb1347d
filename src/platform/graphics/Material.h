#pragma once
// How a surface is drawn: a shader by name and the named values it reads. Renderers share
// materials; a renderer that needs its own values asks for its instance (see Renderer).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/Texture.h"
#include "platform/math/Vec.h"

namespace Platform {

enum class BlendMode {
    Auto,  // opaque unless the main colour is see-through or the shader blends anyway
    Opaque,
    Transparent,  // alpha blended, drawn after the opaque world, far to near
    Additive,
};

class Material {
public:
    static constexpr std::string_view kLit = "lit";
    static constexpr std::string_view kUnlit = "unlit";
    static constexpr std::string_view kGrass = "grass";
    static constexpr std::string_view kSprite = "sprite";
    static constexpr std::string_view kParticle = "particle";
    static constexpr std::string_view kUi = "ui";
    // The names most shaders read.
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kTintColor = "_TintColor";
    static constexpr std::string_view kMainTexture = "_MainTex";
    // Grass is coloured from root to tip by these two and the renderer's tint; it does not read
    // the main colour (a blade's main colour can change without changing its look).
    static constexpr std::string_view kBaseColor = "_BaseColor";
    static constexpr std::string_view kTipColor = "_TipColor";
    // Lit surfaces: width in world units of the light and dark bands of a mown lawn, along z; 0 for
    // none.
    static constexpr std::string_view kStripeWidth = "_Stripes";

    static bool IsKnownShader(std::string_view shader);

    // An unknown shader is logged as an error and drawn as "lit".
    explicit Material(std::string_view shader = kLit, std::string name = {});
    static std::shared_ptr<Material> Create(std::string_view shader, Color color = Color::White(), std::string name = {});
    // A copy gets an identity (and so a batch) of its own.
    Material(const Material& other);
    Material& operator=(const Material& other);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Shader() const { return _shader; }
    void SetShader(std::string_view shader);

    bool HasColor(std::string_view name) const { return _colors.find(name) != _colors.end(); }
    // White when never set.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color c);
    Color MainColor() const { return GetColor(kColor); }
    void SetMainColor(Color c) { SetColor(kColor, c); }
    // The colour drawn: the main colour times the tint colour, when the material has one (an
    // effect or an animator fades a mesh through its tint and leaves the main colour alone).
    Color DrawColor() const;

    bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float v);

    // Null when never set.
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode mode);
    // What Auto resolves to.
    BlendMode EffectiveBlend() const;
    // Drawn from both sides (grass, sprites, particles do so anyway).
    bool DoubleSided() const { return _doubleSided; }
    void SetDoubleSided(bool on);

    const std::map<std::string, Color, std::less<>>& Colors() const { return _colors; }
    const std::map<std::string, float, std::less<>>& Floats() const { return _floats; }
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() const { return _textures; }

    uint64_t Version() const { return _version; }
    uint64_t Id() const { return _id; }
    // Equal for materials that draw alike but for their main colour, which drivers pass per
    // instance: a renderer's own copy keeps batching with its original until it changes something
    // else (shader, another colour, a float, a texture, the blend or the sides).
    uint64_t LookId() const { return _lookId; }

private:
    std::string _name;
    std::string _shader;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    BlendMode _blend = BlendMode::Auto;
    bool _doubleSided = false;
    uint64_t _version = 1;
    uint64_t _id;
    uint64_t _lookId;

    void ChangedLook();
};

}  // namespace Platform

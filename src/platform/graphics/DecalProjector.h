#pragma once
// Projects its material's texture ("_ShadowTex", else the main texture) tinted by "_Color" along
// the object's forward, over a square of half-size `orthographicSize`. Drivers may draw it as a
// quad across the projection, `nearClipPlane` ahead of the projector: authored projectors sit just
// above what they mark.
#include <string_view>

#include "platform/graphics/Renderer.h"

namespace Platform {

class DecalProjector : public ListedRenderer<DecalProjector> {
public:
    static constexpr std::string_view kTexture = "_ShadowTex";

    float orthographicSize = 0.5f;
    float nearClipPlane = 0.05f;
    float farClipPlane = 1.5f;
    float fadeFactor = 1;  // multiplies the alpha, 0 hides the decal

    // The texture drawn: "_ShadowTex" when set, else the main texture, else none (a plain square).
    std::shared_ptr<Texture> ProjectedTexture() const;
    Bounds WorldBounds() const override;

protected:
    std::string_view DefaultShader() const override { return Material::kUnlit; }
};

}  // namespace Platform

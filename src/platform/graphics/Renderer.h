#pragma once
// Base of every component that draws in the world: its materials, its place in the see-through
// pass (sorting layer, order in layer), and its membership of the engine's list of its kind.
//
// Materials are shared: changing a shared material changes every renderer that uses it. The first
// MaterialInstance() call gives this renderer a copy of its first material, which it then owns
// alone (and which batches apart from the shared one).
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/RenderList.h"
#include "platform/math/Bounds.h"
#include "platform/math/Mat4.h"
#include "platform/scene/Component.h"

namespace Platform {

class Engine;

// How a renderer takes part in shadows. Drivers without shadow maps draw On and TwoSided as Off,
// and leave ShadowsOnly renderers out of the picture: they exist only to cast shadows.
enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Component, public RenderListEntry {
public:
    // Null when none was given; drivers then draw a plain white material of the renderer's kind.
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> SharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    size_t MaterialCount() const { return _hasMaterial ? 1 + _moreMaterials.size() : 0; }
    // This renderer's own copy of its first material, made on the first call (from a default
    // material when it has none); later calls return the same copy until a shared material is set.
    Material& MaterialInstance();
    bool HasMaterialInstance() const { return _instanced; }

    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    // Position of the sorting layer in the drawing order.
    int SortingLayerOrder() const;
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    ShadowCastingMode ShadowCasting() const { return _shadowCasting; }
    void SetShadowCasting(ShadowCastingMode mode) { _shadowCasting = mode; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
    // Whether a moving renderer may be hidden by occluders; drivers without occlusion culling
    // keep it as a setting.
    bool AllowOcclusionWhenDynamic() const { return _allowOcclusionWhenDynamic; }
    void SetAllowOcclusionWhenDynamic(bool allow) { _allowOcclusionWhenDynamic = allow; }
    // Seen in the picture: everything but the renderers that only cast shadows.
    bool IsDrawnInView() const { return _shadowCasting != ShadowCastingMode::ShadowsOnly; }

    // The object's world pose as a matrix (translation, rotation, scale).
    Mat4 LocalToWorld() const;
    virtual Bounds WorldBounds() const = 0;

protected:
    // Subclasses overriding these call them first.
    void OnActivate() override;
    void OnDeactivate() override;
    virtual void Enlist(Engine& engine) = 0;
    virtual void Delist(Engine& engine) = 0;
    // The shader a default material of this kind uses.
    virtual std::string_view DefaultShader() const { return Material::kLit; }

private:
    // The first material apart from the others: nearly every renderer has exactly one, and a
    // level's tens of thousands of grass blades then need no list of their own.
    std::shared_ptr<Material> _material;
    std::vector<std::shared_ptr<Material>> _moreMaterials;
    bool _hasMaterial = false;  // a first material was given (possibly null)
    std::string _sortingLayer{"Default"};
    int _sortingOrder = 0;
    ShadowCastingMode _shadowCasting = ShadowCastingMode::On;
    bool _receiveShadows = true;
    bool _allowOcclusionWhenDynamic = true;
    bool _instanced = false;
    Engine* _engine = nullptr;  // the engine whose list holds this renderer
};

// Joins the engine's list of `Self` while active.
template <class Self>
class ListedRenderer : public Renderer {
protected:
    void Enlist(Engine& engine) override { RenderList<Self>::Of(engine).Add(static_cast<Self&>(*this)); }
    void Delist(Engine& engine) override { RenderList<Self>::Of(engine).Remove(static_cast<Self&>(*this)); }
};

// Bounds of a local box under a matrix: the box around its eight transformed corners.
Bounds TransformBounds(const Mat4& m, const Bounds& local);

}  // namespace Platform

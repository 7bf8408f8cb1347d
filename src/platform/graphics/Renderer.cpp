/*
 * Holds a renderer's materials and its membership of an engine's list. Setting shared materials
 * drops the private copy, so the next MaterialInstance call makes a new one from the first
 * material. Activation enlists the renderer and remembers the engine for the matching removal.
 */
#include "platform/graphics/Renderer.h"

#include "platform/graphics/SortingLayers.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace Platform {

const std::shared_ptr<Material>& Renderer::SharedMaterial() const { return _material; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _moreMaterials.clear();
    _hasMaterial = true;
    _instanced = false;
}

std::vector<std::shared_ptr<Material>> Renderer::SharedMaterials() const {
    if (!_hasMaterial) return {};
    std::vector<std::shared_ptr<Material>> all{_material};
    all.insert(all.end(), _moreMaterials.begin(), _moreMaterials.end());
    return all;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _hasMaterial = !materials.empty();
    _material = _hasMaterial ? std::move(materials.front()) : nullptr;
    _moreMaterials.clear();
    // Moving the first pointer out leaves its slot in the vector, so the size still counts it and
    // the rest start at index 1.
    if (materials.size() > 1)
        _moreMaterials.assign(std::make_move_iterator(materials.begin() + 1), std::make_move_iterator(materials.end()));
    _instanced = false;
}

Material& Renderer::MaterialInstance() {
    if (!_instanced) {
        auto own = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>(DefaultShader());
        own->SetName((_material ? _material->Name() : std::string("Default")) + " (Instance)");
        _material = std::move(own);
        _hasMaterial = true;
        _instanced = true;
    }
    return *_material;
}

int Renderer::SortingLayerOrder() const { return SortingLayers::Order(_sortingLayer); }

Mat4 Renderer::LocalToWorld() const {
    const Transform& tf = Tf();
    return Mat4::TRS(tf.Position(), tf.Rotation(), tf.LossyScale());
}

void Renderer::OnActivate() {
    _engine = &Engine::Current();
    Enlist(*_engine);
}

void Renderer::OnDeactivate() {
    // Leaves the engine it joined, even if another is current by now.
    if (_engine) Delist(*_engine);
    _engine = nullptr;
}

Bounds TransformBounds(const Mat4& m, const Bounds& local) {
    Bounds out{};
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks min or max on one axis: i = 5 is binary 101, giving max x, min y,
        // max z.
        const Vec3 corner{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                          i & 4 ? local.max.z : local.min.z};
        const Vec3 p = m.MultiplyPoint3x4(corner);
        // Starting at the first corner keeps points outside the box, such as the origin, from
        // stretching it.
        if (i == 0) out = {p, p};
        else out.Encapsulate(p);
    }
    return out;
}

}  // namespace Platform

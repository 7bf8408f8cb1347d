#include "platform/graphics/Renderer.h"

#include "platform/graphics/SortingLayers.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace Platform {

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return _materials.empty() ? none : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _materials.resize(1);
    _materials[0] = std::move(material);
    _instanced = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _instanced = false;
}

Material& Renderer::MaterialInstance() {
    if (!_instanced) {
        if (_materials.empty()) _materials.resize(1);
        const std::shared_ptr<Material>& shared = _materials[0];
        auto own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>(DefaultShader());
        own->SetName((shared ? shared->Name() : std::string("Default")) + " (Instance)");
        _materials[0] = std::move(own);
        _instanced = true;
    }
    return *_materials[0];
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
    if (_engine) Delist(*_engine);
    _engine = nullptr;
}

Bounds TransformBounds(const Mat4& m, const Bounds& local) {
    Bounds out{};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                          i & 4 ? local.max.z : local.min.z};
        const Vec3 p = m.MultiplyPoint3x4(corner);
        if (i == 0) out = {p, p};
        else out.Encapsulate(p);
    }
    return out;
}

}  // namespace Platform

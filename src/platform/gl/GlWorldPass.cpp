/*
 * Draws decals and the blended flat renderers of the world through the shared quad batch.
 * DrawDecals and DrawSorted are separate entry points; each culls against the frame, calls Begin
 * for the program and state, fills the batch and flushes it before turning depth writes back on.
 * DrawSorted gathers four renderer lists into one array, sorts it and hands each item to the
 * method for its kind. Since depth writes are off meanwhile, these items don't hide one another by
 * depth and the sort order settles how they overlap.
 */
#include "platform/gl/GlWorldPass.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/GlOverlayScope.h"
#include "platform/graphics/DecalProjector.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/graphics/WorldText.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Font.h"

namespace Platform {
namespace {

// Records which class an Item's renderer really is. DrawSorted casts on this value without a
// check, so each list must be added with its own kind.
enum Kind { kSprite, kParticles, kTrail, kText };

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Reduces a material's blend to the two modes used here: anything but Additive, or no material at
// all, becomes Transparent.
BlendMode BlendOf(const Renderer& r) {
    const BlendMode b = r.SharedMaterial() ? r.SharedMaterial()->EffectiveBlend() : BlendMode::Transparent;
    return b == BlendMode::Additive ? BlendMode::Additive : BlendMode::Transparent;
}

// A rectangle in the local z = 0 plane taken to the world, in the batch's corner order:
// bottom-left, top-left, top-right, bottom-right.
std::array<Vec3, 4> Corners(const Mat4& m, float x0, float y0, float x1, float y1) {
    return {m.MultiplyPoint3x4({x0, y0, 0}), m.MultiplyPoint3x4({x0, y1, 0}), m.MultiplyPoint3x4({x1, y1, 0}),
            m.MultiplyPoint3x4({x1, y0, 0})};
}

}  // namespace

// Shared setup for both entry points. Culling is off so that quads show from either side, mirrored
// transforms included. The caller turns depth writes on again, after its flush.
void GlWorldPass::Begin(const GlFrame& frame) {
    _r.quad->Use();
    _r.quad->Set("uViewProj", frame.viewProjection);
    _r.quad->Set("uTex", 0);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
}

void GlWorldPass::DrawDecals(Engine& engine, const GlFrame& frame) {
    const auto& decals = RenderList<DecalProjector>::Of(engine).Items();
    if (decals.empty()) return;
    Begin(frame);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the decals slightly towards the viewer in depth, so that one lying flush on a surface
    // doesn't flicker against it.
    glPolygonOffset(-1, -1);
    for (DecalProjector* d : decals) {
        if (d->fadeFactor <= 0) continue;
        const Transform& tf = d->Tf();
        const float s = d->orthographicSize;
        // The decal is a single flat square on the projector's near plane, not a projection onto
        // the meshes behind it.
        const Vec3 c = tf.Position() + tf.Forward() * d->nearClipPlane;
        // s is half the side, so the corners lie about 1.414 * s from the centre; 1.5 encloses
        // them with a little to spare.
        if (!frame.SphereVisible(c, s * 1.5f)) continue;
        const Vec3 r = tf.Right() * s, u = tf.Up() * s;
        Color color = d->SharedMaterial() ? d->SharedMaterial()->DrawColor() : Color::White();
        color.a *= Mathf::Clamp01(d->fadeFactor);
        _r.batch->SetBlend(BlendOf(*d));
        _r.batch->SetTexture(_r.textures->Of(d->ProjectedTexture(), _r.textures->White()));
        // Seen from the projector: its right is the decal's right, its up the decal's top.
        _r.batch->Quad({c - r - u, c - r + u, c + r + u, c + r - u}, Vec2{0, 0}, Vec2{1, 1}, color);
    }
    // The offset and the depth mask apply when the batch is drawn, not when quads are queued, so
    // the flush precedes their reset.
    _r.batch->Flush();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
}

void GlWorldPass::DrawSorted(Engine& engine, const GlFrame& frame) {
    _sorted.clear();
    auto add = [&](Renderer* r, int kind, const Bounds& b) {
        const Vec3 c = b.Center();
        // The sphere around the bounds has half their diagonal as radius: a size of 2 x 2 x 1 has
        // a diagonal of 3 and a radius of 1.5.
        if (!frame.SphereVisible(c, b.Size().Length() * 0.5f)) return;
        _sorted.push_back({r->SortingLayerOrder(), r->SortingOrder(), frame.Depth(c), kind, r});
    };
    for (SpriteRenderer* s : RenderList<SpriteRenderer>::Of(engine).Items()) add(s, kSprite, s->WorldBounds());
    for (ParticleSystem* p : RenderList<ParticleSystem>::Of(engine).Items())
        if (p->ParticleCount() > 0) add(p, kParticles, p->WorldBounds());
    for (TrailRenderer* t : RenderList<TrailRenderer>::Of(engine).Items())
        if (!t->Points().empty()) add(t, kTrail, t->WorldBounds());
    for (WorldText* t : RenderList<WorldText>::Of(engine).Items())
        if (!t->Text().empty()) add(t, kText, t->WorldBounds());
    // Counts what survived culling, and is set before the early return so that an empty frame
    // reports 0.
    _items = static_cast<int>(_sorted.size());
    if (_sorted.empty()) return;
    // Layer outranks order and order outranks depth, so layer 0 with order 5 is drawn before layer
    // 1 with order 0, however near it is. Equal items keep the order they were gathered in, which
    // stops them swapping from frame to frame.
    std::stable_sort(_sorted.begin(), _sorted.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    Begin(frame);
    for (const Item& item : _sorted) {
        switch (item.kind) {
            case kSprite: Sprite(static_cast<const SpriteRenderer&>(*item.renderer)); break;
            case kParticles: Particles(static_cast<const ParticleSystem&>(*item.renderer), frame); break;
            case kTrail: Trail(static_cast<const TrailRenderer&>(*item.renderer), frame); break;
            default: Text(static_cast<const WorldText&>(*item.renderer)); break;
        }
    }
    _r.batch->Flush();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlWorldPass::Sprite(const SpriteRenderer& s) {
    const Vec2 h = s.Size() * 0.5f;
    Vec2 uv0{0, 0}, uv1{1, 1};
    // Flipping swaps texture coordinates and leaves the corners alone, so the sprite mirrors in
    // place.
    if (s.FlipX()) std::swap(uv0.x, uv1.x);
    if (s.FlipY()) std::swap(uv0.y, uv1.y);
    _r.batch->SetBlend(BlendOf(s));
    _r.batch->SetTexture(_r.textures->Sprite(s.Sprite()));
    _r.batch->Quad(Corners(s.LocalToWorld(), -h.x, -h.y, h.x, h.y), uv0, uv1, s.GetColor());
}

void GlWorldPass::Particles(const ParticleSystem& ps, const GlFrame& frame) {
    const std::shared_ptr<Material>& m = ps.SharedMaterial();
    const Color tint = m ? m->DrawColor() : Color::White();
    _r.batch->SetBlend(BlendOf(ps));
    _r.batch->SetTexture(_r.textures->Of(m ? m->MainTexture() : nullptr, _r.textures->Dot()));
    for (const Particle& p : ps.Particles()) {
        const Vec3 c = ps.WorldPosition(p);
        const float h = p.size * 0.5f;
        const float a = p.rotation * Mathf::Deg2Rad;
        // Turns the camera's right and up axes by the particle's angle, each scaled to half its
        // size. At 90 degrees r becomes the camera's up and u its negative right, a quarter turn
        // anticlockwise on screen.
        const Vec3 r = (frame.cameraRight * std::cos(a) + frame.cameraUp * std::sin(a)) * h;
        const Vec3 u = (frame.cameraUp * std::cos(a) - frame.cameraRight * std::sin(a)) * h;
        _r.batch->Quad({c - r - u, c - r + u, c + r + u, c + r - u}, Vec2{0, 0}, Vec2{1, 1}, Times(p.color, tint));
    }
}

void GlWorldPass::Trail(const TrailRenderer& t, const GlFrame& frame) {
    // Oldest first, then the object itself as the head.
    std::vector<Vec3> points;
    std::vector<float> ages;
    const double now = Time::time();
    for (const TrailPoint& p : t.Points()) {
        points.push_back(p.position);
        // Age as a share of the trail's lifetime: a point laid 0.5 s ago in a 2 s trail gets 0.25.
        // A lifetime of zero or less counts as fully aged, which also avoids the division.
        ages.push_back(t.time > 0 ? static_cast<float>((now - p.time) / t.time) : 1.0f);
    }
    points.push_back(t.Tf().Position());
    ages.push_back(0);
    const std::shared_ptr<Material>& m = t.SharedMaterial();
    const Color tint = m ? m->DrawColor() : Color::White();
    _r.batch->SetBlend(BlendOf(t));
    _r.batch->SetTexture(_r.textures->Of(m ? m->MainTexture() : nullptr, _r.textures->White()));
    // Half the ribbon's width at point i, across both the path and the line of sight. The
    // direction runs from the previous point to the next, with the ends using themselves for the
    // missing neighbour. Adjoining segments get the same offset at their common point, so the
    // ribbon has no gaps at bends.
    auto side = [&](size_t i) {
        const Vec3 dir = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        // Under an orthographic camera all lines of sight are parallel, so its forward axis serves
        // every point.
        const Vec3 view = frame.orthographic ? frame.cameraForward : points[i] - frame.cameraPosition;
        const Vec3 s = Vec3::Cross(dir, view).Normalized();
        return s * (t.WidthAt(ages[i]) * 0.5f);
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 s0 = side(i), s1 = side(i + 1);
        // v runs from 1 at the head down to 0 at full age, so the texture stretches by age and not
        // by length.
        const float v0 = 1 - ages[i], v1 = 1 - ages[i + 1];
        const Color c0 = Times(t.ColorAt(ages[i]), tint), c1 = Times(t.ColorAt(ages[i + 1]), tint);
        const QuadVertex a{points[i] - s0, {0, v0}, c0}, b{points[i] + s0, {1, v0}, c0};
        const QuadVertex c{points[i + 1] + s1, {1, v1}, c1}, d{points[i + 1] - s1, {0, v1}, c1};
        _r.batch->Triangle(a, b, c);
        _r.batch->Triangle(a, c, d);
    }
}

void GlWorldPass::Text(const WorldText& t) {
    const std::shared_ptr<const Font> font = Font::Default();
    if (!font) return;
    // The box passed to the layout has no size and sits at the object's origin, so these factors
    // choose which part of the text lands there.
    const float ax = t.Alignment() == WorldTextAlignment::Left ? 0 : t.Alignment() == WorldTextAlignment::Center ? 0.5f : 1;
    const std::vector<TextRun> runs{{.kind = TextRunKind::Text, .text = t.Text()}};
    _glyphs.clear();
    _r.layout->Layout(font, runs, {.size = t.FontSize(), .lineSpacing = 1, .color = t.GetColor(), .align = {ax, 0.5f}},
                      {0, 0, 0, 0}, _glyphs);
    const Mat4 m = t.LocalToWorld();
    // Must stay a named local: it lives until the method returns and so spans every quad queued
    // below.
    const GlOverlayScope overlay(*_r.batch, t.IsOverlay());
    _r.batch->SetBlend(BlendOf(t));
    const GLuint atlas = _r.atlas->Texture();  // after the layout: its new glyphs go up at once
    for (const LaidGlyph& g : _glyphs) {
        _r.batch->SetTexture(g.texture ? g.texture : atlas);
        _r.batch->Quad(Corners(m, g.min.x, g.min.y, g.max.x, g.max.y), g.uvMin, g.uvMax, g.color);
    }
}

}  // namespace Platform

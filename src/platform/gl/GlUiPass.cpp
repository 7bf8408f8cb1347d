/*
 * Draws the active root canvases as batched quads and triangles in screen pixels. Draw sets the
 * shared state, then Visit walks each canvas depth first, sending images and texts to the batch
 * and holding a clip around each masked subtree. With the depth test off, the order of the walk
 * alone decides what covers what. Geometry waits in the batch, so it is flushed before each
 * scissor change and before the depth state is restored.
 */
#include "platform/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

// The screen lies in z = 0 of the UI's view, whatever depth the canvas objects hold.
Vec3 Flat(Vec3 p) { return {p.x, p.y, 0}; }

// Maps a point of the unit square onto the four corners, u running left to right and v bottom to
// top, so partial fills follow a rotated or scaled rectangle. (0.5, 0.5) gives the average of the
// corners.
Vec3 Bilinear(const std::array<Vec3, 4>& c, float u, float v) {
    // Corners bottom-left, top-left, top-right, bottom-right.
    const Vec3 bottom = Vec3::Lerp(c[0], c[3], u), top = Vec3::Lerp(c[1], c[2], u);
    return Vec3::Lerp(bottom, top, v);
}

// Where a ray from the centre at `angle` (radians, 0 = +x, anticlockwise) leaves the unit square.
Vec2 SquareEdge(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    // Dividing by the larger component stretches the direction until it meets a side: 0 degrees
    // gives (1, 0.5), 45 degrees gives (1, 1). The larger one is at least about 0.707, so this
    // cannot divide by zero.
    const float m = std::max(std::fabs(c), std::fabs(s));
    return {0.5f + 0.5f * c / m, 0.5f + 0.5f * s / m};
}

}  // namespace

void GlUiPass::Draw(int width, int height) {
    _elements = 0;
    const std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases();
    if (canvases.empty()) return;
    // One unit is one pixel, with the origin at the bottom-left as glScissor counts too. The depth
    // range -1..1 contains the z = 0 that Flat gives every corner.
    Mat4 projection = Mat4::Orthographic(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
    _r.quad->Use();
    _r.quad->Set("uViewProj", projection);
    _r.quad->Set("uTex", 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _r.batch->SetBlend(BlendMode::Transparent);
    for (Canvas* c : canvases) Visit(c->Object());
    // The last quads must go out while the depth test is still off.
    _r.batch->Flush();
    _clips.clear();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void GlUiPass::Visit(const SceneObject& o) {
    // An inactive object hides its whole subtree, whereas a disabled component below is skipped
    // alone and the children are still visited.
    if (!o.IsActiveInHierarchy()) return;
    bool clipped = false;
    if (const RectMask* mask = o.Get<RectMask>(); mask && mask->IsEnabled()) {
        if (const UiRect* r = o.Get<UiRect>()) {
            // Pushed before the object's own components are drawn, so a mask clips its own image
            // as well as its children.
            PushClip(r->ScreenArea());
            clipped = true;
        }
    }
    for (const auto& c : o.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get())) DrawImage(*image);
        else if (const auto* text = dynamic_cast<const Text*>(c.get())) DrawText(*text);
    }
    for (const Transform* child : o.Tf().Children()) Visit(child->Object());
    if (clipped) PopClip();
}

void GlUiPass::PushClip(const UiArea& area) {
    UiArea a = area;
    if (!_clips.empty()) {
        const UiArea& outer = _clips.back();
        const Vec2 lo{std::max(a.x, outer.x), std::max(a.y, outer.y)};
        const Vec2 hi{std::min(a.x + a.width, outer.x + outer.width), std::min(a.y + a.height, outer.y + outer.height)};
        // Rectangles that don't meet become an empty one: outer x 0..100 and inner 150..200 give
        // lo 150 and hi 100, raised to 150. Without this the width would be negative, which
        // glScissor rejects.
        a = UiArea::FromMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
    _clips.push_back(a);
    ApplyClip();
}

void GlUiPass::PopClip() {
    _clips.pop_back();
    ApplyClip();
}

void GlUiPass::ApplyClip() {
    // Quads already queued belong to the previous clip, so they are drawn before the scissor
    // changes.
    _r.batch->Flush();
    if (_clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const UiArea& a = _clips.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(std::floor(a.x)), static_cast<GLint>(std::floor(a.y)), static_cast<GLsizei>(std::ceil(a.width)),
              static_cast<GLsizei>(std::ceil(a.height)));
}

void GlUiPass::DrawImage(const Image& image) {
    const UiRect* rect = image.Rect();
    if (!rect) return;
    Color color = image.GetColor();
    color.a = image.EffectiveAlpha();
    if (color.a <= 0) return;
    // Counted before the fill is looked at, so an image filled to 0 counts although it draws
    // nothing.
    ++_elements;
    std::array<Vec3, 4> c = rect->WorldCorners();
    for (Vec3& p : c) p = Flat(p);
    _r.batch->SetTexture(_r.textures->Sprite(image.Sprite()));
    const float f = image.FillAmount();
    if (image.Type() != ImageType::Filled || f >= 1) {
        _r.batch->Quad(c, Vec2{0, 0}, Vec2{1, 1}, color);
        return;
    }
    if (f <= 0) return;
    if (image.GetFillMethod() != FillMethod::Radial360) {
        // The filled part of the unit square, grown from the fill origin.
        const bool horizontal = image.GetFillMethod() == FillMethod::Horizontal;
        const bool fromFar = image.FillOrigin() == 1;
        Vec2 lo{0, 0}, hi{1, 1};
        // Only one edge of the square moves. Horizontal from the far side with f = 0.25 sets lo.x
        // to 0.75, leaving the right quarter; the same bounds serve as texture coordinates, so the
        // sprite is uncovered rather than squeezed.
        float& a = horizontal ? (fromFar ? lo.x : hi.x) : (fromFar ? lo.y : hi.y);
        a = fromFar ? 1 - f : f;
        _r.batch->Quad({Bilinear(c, lo.x, lo.y), Bilinear(c, lo.x, hi.y), Bilinear(c, hi.x, hi.y), Bilinear(c, hi.x, lo.y)}, lo,
                       hi, color);
        return;
    }
    // A fan from the centre, starting at the origin side and sweeping f of a full turn.
    static constexpr float kStart[4] = {-0.5f * Mathf::Pi, 0, 0.5f * Mathf::Pi, Mathf::Pi};
    // Origins 0 to 3 start at the bottom, right, top and left; the clamp keeps other values inside
    // the table.
    const float start = kStart[std::clamp(image.FillOrigin(), 0, 3)];
    const float sweep = 2 * Mathf::Pi * f * (image.FillClockwise() ? -1.0f : 1.0f);
    // A quarter fill takes 16 steps of 5.625 degrees; tiny fills still get two.
    const int steps = std::max(2, static_cast<int>(std::ceil(64 * f)));
    const QuadVertex centre{Bilinear(c, 0.5f, 0.5f), {0.5f, 0.5f}, color};
    Vec2 prev = SquareEdge(start);
    for (int i = 1; i <= steps; ++i) {
        // Each angle is computed from i rather than summed up, so rounding errors don't build up
        // towards the end of the sweep.
        const Vec2 next = SquareEdge(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        _r.batch->Triangle(centre, {Bilinear(c, prev.x, prev.y), prev, color}, {Bilinear(c, next.x, next.y), next, color});
        prev = next;
    }
}

void GlUiPass::DrawText(const Text& text) {
    const UiRect* rect = text.Rect();
    const std::shared_ptr<const Font> font = text.GetFont();
    if (!rect || !font) return;
    // Tagged runs keep their own alpha; the groups above fade every run alike.
    const float groups = UiGroup::EffectiveAlpha(text.Object());
    if (groups <= 0) return;
    ++_elements;
    _glyphs.clear();
    _r.layout->Layout(font, text.Runs(),
                      {.size = text.FontSize(),
                       .lineSpacing = text.LineSpacing(),
                       .color = text.GetColor(),
                       .align = AlignmentFactors(text.Alignment()),
                       .wrap = text.Wraps()},
                      rect->Rect(), _glyphs);
    const Transform& tf = text.Tf();
    const GLuint atlas = _r.atlas->Texture();  // after the layout: its new glyphs go up at once
    for (LaidGlyph& g : _glyphs) {
        g.color.a *= groups;
        _r.batch->SetTexture(g.texture ? g.texture : atlas);
        // Glyph boxes are in the text's local space; the corners go bottom-left, top-left,
        // top-right, bottom-right, matching uvMin to uvMax.
        _r.batch->Quad({Flat(tf.TransformPoint({g.min.x, g.min.y, 0})), Flat(tf.TransformPoint({g.min.x, g.max.y, 0})),
                        Flat(tf.TransformPoint({g.max.x, g.max.y, 0})), Flat(tf.TransformPoint({g.max.x, g.min.y, 0}))},
                       g.uvMin, g.uvMax, g.color);
    }
}

}  // namespace Platform

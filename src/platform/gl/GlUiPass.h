#pragma once
// The UI, over everything: every active root canvas in its draw order, each walked parent first,
// then children in sibling order. Images are quads (or the filled part of one) of their sprite
// tinted by their colour; texts are glyphs from the atlas in their run colours; alpha includes the
// groups above; a rect mask clips its subtree to its rectangle.
#include <vector>

#include "platform/gl/GlFrame.h"
#include "platform/ui/UiArea.h"

namespace Platform {

class Image;
class SceneObject;
class Text;

class GlUiPass {
public:
    explicit GlUiPass(GlResources& resources) : _r(resources) {}
    void Draw(int width, int height);
    int ElementCount() const { return _elements; }

private:
    void Visit(const SceneObject& o);
    void DrawImage(const Image& image);
    void DrawText(const Text& text);
    void PushClip(const UiArea& area);
    void PopClip();
    void ApplyClip();

    GlResources& _r;
    std::vector<UiArea> _clips;
    std::vector<LaidGlyph> _glyphs;
    int _elements = 0;
};

}  // namespace Platform

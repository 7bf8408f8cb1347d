#pragma once
// Draws what is collected inside the scope over the world: what was batched before is drawn
// first, then the depth test is off until the scope ends. Used for the world texts that must stay
// readable whatever stands in front of them (flying texts of effects).
#include <epoxy/gl.h>

#include "platform/gl/GlQuadBatch.h"

namespace Platform {

class GlOverlayScope {
public:
    GlOverlayScope(GlQuadBatch& batch, bool active) : _batch(batch), _active(active) {
        if (!_active) return;
        _batch.Flush();
        glDisable(GL_DEPTH_TEST);
    }
    ~GlOverlayScope() {
        if (!_active) return;
        _batch.Flush();
        glEnable(GL_DEPTH_TEST);
    }
    GlOverlayScope(const GlOverlayScope&) = delete;
    GlOverlayScope& operator=(const GlOverlayScope&) = delete;

private:
    GlQuadBatch& _batch;
    bool _active;
};

}  // namespace Platform

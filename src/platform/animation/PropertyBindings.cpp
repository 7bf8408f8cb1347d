/*
 * Routes a named float either to a registered setter or to one axis of a transform in the object
 * tree. Apply evaluates each track of a clip at the given time and hands the value to Set,
 * ignoring failures so that one unmatched track doesn't stop the others.
 */
#include "platform/animation/PropertyBindings.h"

#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

bool SetComponent(Vec3& v, char axis, float value) {
    switch (axis) {
        case 'x': v.x = value; return true;
        case 'y': v.y = value; return true;
        case 'z': v.z = value; return true;
        default: return false;
    }
}

}  // namespace

bool PropertyBindings::Set(SceneObject& root, std::string_view property, float value) const {
    // Custom names are matched first and whole, so a setter may use any name, even one that looks
    // like a transform property.
    if (auto it = _custom.find(std::string(property)); it != _custom.end()) {
        it->second(value);
        return true;
    }
    SceneObject* target = &root;
    // In "Arm:localPosition.x" the part before the first colon names the child and the rest is the
    // property. Without a colon the root itself is written.
    if (size_t colon = property.find(':'); colon != std::string_view::npos) {
        target = root.FindChild(property.substr(0, colon));
        if (!target) return false;
        property = property.substr(colon + 1);
    }
    size_t dot = property.rfind('.');
    // Exactly one character must follow the last dot: "localScale.x" passes, "localScale.xy"
    // doesn't.
    if (dot == std::string_view::npos || dot + 2 != property.size()) return false;
    std::string_view what = property.substr(0, dot);
    char axis = property[dot + 1];
    Transform& tf = target->Tf();
    if (what == "localPosition") {
        // Reads the whole vector and changes one axis, so tracks for x, y and z don't overwrite
        // each other. An unknown axis returns before anything is written.
        Vec3 p = tf.LocalPosition();
        if (!SetComponent(p, axis, value)) return false;
        tf.SetLocalPosition(p);
    } else if (what == "localScale") {
        Vec3 s = tf.LocalScale();
        if (!SetComponent(s, axis, value)) return false;
        tf.SetLocalScale(s);
    } else if (what == "localEulerAngles") {
        Vec3 e = tf.LocalEulerAngles();
        if (!SetComponent(e, axis, value)) return false;
        tf.SetLocalEulerAngles(e);
    } else {
        return false;
    }
    return true;
}

void PropertyBindings::Apply(SceneObject& root, const AnimationClip& clip, float time) const {
    for (const AnimationTrack& t : clip.tracks) Set(root, t.property, t.curve.Evaluate(time));
}

}  // namespace Platform

#pragma once
// A label of the screens that shows a text of the framework's text table in the current language.
// The screens localize their labels once the options and the data registry are known.
#include "data/EnumTextType.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
}

namespace Core {

class LocalizedText : public Platform::Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(EnumTextType textType_) : textType(textType_) {}

    // Authored.
    EnumTextType textType = EnumTextType::None;

    // The text on this object takes its kind's text; nothing without a data registry.
    void Localize();
    // Every label at and below `root`, active or not.
    static void LocalizeAll(const Platform::SceneObject& root);
};

}  // namespace Core

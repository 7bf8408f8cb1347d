#pragma once
// One row of the admin screen's gamestat overrides: a button with a caption and a text input.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class Button;
class Text;
class TextField;
}  // namespace Platform

namespace Admin {

class OverrideRow : public Platform::Component {
public:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Text> caption;
    Platform::Ref<Platform::TextField> valueField;
};

}  // namespace Admin

#pragma once
// The authored special effects of the framework's effect table: the flying points text in the
// world and the particle bursts, each set into the record of its kind.
#include "platform/scene/Template.h"

namespace Core {
class CoreData;
}

namespace Content {

class EffectTemplates {
public:
    static constexpr const char* kFlyingText3D = "FlyingText3D";
    static constexpr const char* kFirework = "DefaultFirework";
    static constexpr const char* kGetCoin = "GetCoin";

    static Platform::Template FlyingText3D();
    static Platform::Template Firework();
    static Platform::Template GetCoin();
    // Sets the templates into the records of the registry's effect table that exist.
    static void Author(Core::CoreData& data);
};

}  // namespace Content

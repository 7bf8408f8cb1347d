#pragma once
// Base of the UI widgets built from code: a thing with a rectangle whose size is measured once,
// made from a template under a parent and, when asked, stretched over the whole parent.
#include "platform/math/Quat.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiRect.h"
#include "presentation/BaseThing.h"

namespace Core {

class BaseUIElement : public BaseThing {
public:
    Platform::Ref<Platform::UiRect> myRectTransform;
    float Width = 0;
    float Height = 0;

    BaseUIElement() { Size = 0.4f; }

    // Copies the template at the origin under `parent` (scale one), initialises its T and, when
    // `fitParent`, makes it fill the parent. Null when the template's root holds no T.
    template <class T>
    static T* Create(const Platform::Template& prefab, Platform::Transform& parent, bool fitParent = true) {
        Platform::SceneObject& made = Platform::Instantiate(prefab, Platform::Vec3{}, Platform::Quat::Identity(), &parent);
        made.Tf().SetLocalScale({1, 1, 1});
        T* element = made.Get<T>();
        if (!element) return nullptr;
        element->Init();
        if (fitParent) element->FitAllRoomOfContainer();
        return element;
    }

    void Init() override;
    virtual void FitAllRoomOfContainer();

    bool IsSetup() const { return _isSetup; }

protected:
    bool _isSetup = false;
};

}  // namespace Core

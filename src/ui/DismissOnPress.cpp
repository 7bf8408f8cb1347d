#include "ui/DismissOnPress.h"

#include "platform/input/Input.h"

namespace Core {

void DismissOnPress::OnFrame() {
    if (!_armed || !Platform::Input::GetButtonDown()) return;
    _armed = false;  // once per showing, also while the hint fades out
    OnPress.Invoke();
}

}  // namespace Core

/*
 * Hides the target on activation and shows it once the summed frame times reach delaySeconds; each
 * activation restarts the count, and an empty target is skipped.
 */
#include "ui/RevealAfter.h"

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace Core {

void RevealAfter::OnActivate() {
    Platform::SceneObject* o = target.Get();
    _elapsed = 0;
    _waiting = o && delaySeconds > 0;
    if (o) o->SetActive(!_waiting);
}

void RevealAfter::OnFrame() {
    if (!_waiting) return;
    _elapsed += Platform::Time::frameDelta();
    if (_elapsed < delaySeconds) return;
    _waiting = false;
    if (Platform::SceneObject* o = target.Get()) o->SetActive(true);
}

}  // namespace Core

/*
 * Keeps the step count and loading flag behind Progress and IsLoading, and waits a frame after
 * starting or stepping.
 */
#include "frame/Loader.h"

#include "platform/log/Log.h"

namespace Core {

Platform::Routine Loader::StartLoading(float nbSteps, std::string_view, EnumLoadingType loadType) {
    _nbSteps = nbSteps;
    _currentStep = 0;
    _isLoading = true;
    _loadingType = loadType;
    co_await Platform::NextFrame();
}

Platform::Routine Loader::UpdateLoadingOneStep(std::string_view) {
    _currentStep += 1;
    co_await Platform::NextFrame();
}

void Loader::EndLoading() {
    if (!_isLoading) {
        Platform::Log::Error(kMsgEndLoadingNotLoading);
        return;
    }
    // The end counts as a step: with nbSteps 4, three updates and this call reach 4/4.
    _currentStep += 1;
    _isLoading = false;
}

}  // namespace Core

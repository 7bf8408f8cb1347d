#pragma once
// Counts the start-up's loading steps; while it reports loading, the core tick does nothing.
#include <string_view>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace Core {

class CoreGameManager;

enum class EnumLoadingType { LoadAtInit = 0 };

class Loader : public Platform::Component {
public:
    bool IsLoading() const { return _isLoading; }
    float Progress() const { return _nbSteps > 0 ? _currentStep / _nbSteps : 0.0f; }

    void Init(CoreGameManager& game_) { _game = &game_; }
    // Each waits one frame after changing the count; the text is not used.
    Platform::Routine StartLoading(float nbSteps, std::string_view txtOptional, EnumLoadingType loadType);
    Platform::Routine UpdateLoadingOneStep(std::string_view txtOptional = {});
    void EndLoading();
    void DoUpdate() {}

    static constexpr const char* kMsgEndLoadingNotLoading = "[Loader] EndLoading but not loading...!!";

private:
    bool _isLoading = true;
    CoreGameManager* _game = nullptr;  // owner; lives as long as the main scene
    float _nbSteps = 0;
    float _currentStep = 0;
    EnumLoadingType _loadingType = EnumLoadingType::LoadAtInit;
    [[maybe_unused]] float _timeLastStep = 0;  // reserved
};

}  // namespace Core

/*
 * Gives each of the two metrics a rising milestone list and a step for what lies beyond it.
 */
#pragma once
// Default milestones of the two advancement metrics.
#include <vector>

namespace ScriptsCore::Tools {

struct AdvancementConstant {
    static constexpr float DEFAULT_SCORE_STEP = 30;
    // With the step of 30, the milestone after 100 is 130, then 160.
    static inline const std::vector<float> DEFAULT_SCORE_ADVANCEMENT_STRATEGY{1, 5, 10, 20, 50, 100};
    static constexpr float DEFAULT_PROGRESS_STEP = 0.1f;
    static inline const std::vector<float> DEFAULT_PROGRESS_ADVANCEMENT_STRATEGY{0.01f, 0.05f, 0.1f, 0.2f, 0.5f,
                                                                                 0.75f, 0.85f, 0.9f, 0.95f};
};

}  // namespace ScriptsCore::Tools

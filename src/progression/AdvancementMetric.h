#pragma once
namespace ScriptsCore::Tools {

// Which gamestat the advancement milestones follow.
enum class AdvancementMetric { Progress = 0, Score = 1 };

}  // namespace ScriptsCore::Tools

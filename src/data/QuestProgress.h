#pragma once
// The part of a quest the save store keeps: its index, which names its key, and its progress.
// The quest itself (objective, description, progress rules) belongs to the progression layer.
#include <string>

namespace Core {

class QuestProgress {
public:
    int xCurrent = 0;  // progress, 0..objective
    int _idx = 0;      // the quest's index in its list

    std::string KeySaveXCurrent() const { return kKeyPrefix + std::to_string(_idx) + kKeySuffix; }

    static constexpr const char* kKeyPrefix = "Quest_";
    static constexpr const char* kKeySuffix = "_SaveXCurrent";
};

}  // namespace Core

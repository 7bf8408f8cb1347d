#pragma once
// Stand-in for the quest record: its index and saved progress. The quests layer adds the rest.
#include <string>

namespace Core {

class Quest {
public:
    int xCurrent = 0;
    int xObjective = 0;
    int _idx = 0;

    std::string KeySaveXCurrent() const { return "Quest_" + std::to_string(_idx) + "_SaveXCurrent"; }
};

}  // namespace Core

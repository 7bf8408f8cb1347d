#pragma once
// Facts about the event kit that travel with the events.
#include <string_view>

namespace PEL::GameEventProto {

struct GameEventInfos {
    static constexpr std::string_view GAME_EVENT_SENDER_VERSION = "0.04.00";
    // The first member of every event's value: the prototype the event belongs to.
    static constexpr std::string_view APP_KEY = "app_key";
};

}  // namespace PEL::GameEventProto

#pragma once
// How much the event sender logs per event.
namespace ScriptsCore::Tools::Events {

enum class EnumLogLevel { disabled = 0, low = 1, high = 2 };

}  // namespace ScriptsCore::Tools::Events

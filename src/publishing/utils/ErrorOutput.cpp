/*
 * Passes the message to the platform's error log and returns.
 */
#include "publishing/utils/ErrorOutput.h"

#include "platform/log/Log.h"

namespace PEL::Core::Utils {

void ErrorOutput::error(std::string_view message) { Platform::Log::Error(message); }

}  // namespace PEL::Core::Utils

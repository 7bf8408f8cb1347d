#pragma once
// Start or stop a resumable routine on a host; the core manager is the one handed to services.
#include "platform/routine/CoroutineLauncher.h"

namespace ScriptsCore::Tools {
using CoroutineLauncher = Platform::CoroutineLauncher;
}

#pragma once
#include "app/CommandLine.h"

namespace LawnCrew {

// Sets up the engine, storage and content from the options and runs the game. Returns the exit code.
int RunApp(const AppOptions& options);

}  // namespace LawnCrew

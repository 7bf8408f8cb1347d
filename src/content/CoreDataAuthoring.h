#pragma once
// Fills the framework registry from the authored tables of assets/ and gives it the options
// template, which reads assets/options.json and the command line's overrides.
#include "content/Scenes.h"

namespace Core {
class CoreData;
}

namespace Content {

void AuthorCoreData(Core::CoreData& data, const LaunchSettings& settings);

}  // namespace Content

#include "support/ScopedDataDirectory.h"

#include "platform/storage/DataDirectory.h"

namespace Platform::Testing {

// The test and benchmark mains set a data directory of their own first, so asking for the current
// one never falls back to (and creates) the player's folder.
ScopedDataDirectory::ScopedDataDirectory() : _previous(DataDirectory::Current()) { DataDirectory::SetCurrent(_folder.Path()); }

ScopedDataDirectory::~ScopedDataDirectory() { DataDirectory::SetCurrent(_previous); }

}  // namespace Platform::Testing

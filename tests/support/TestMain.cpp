// The main of every test program. Before any test runs:
// - HOME and XDG_DATA_HOME point into a folder of the build tree that CTest checks to stay empty
//   after the tests, so a test or a program it starts that falls back to the player's data
//   directory is caught there instead of writing into the real one;
// - the data directory is a scratch folder of the program's own, so nothing in the process (not
//   even a fixture's look-up of the previous one) resolves it from the environment. Fixtures
//   take folders of their own on top.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/storage/DataDirectory.h"
#include "support/TempFolder.h"

int main(int argc, char** argv) {
    ::setenv("HOME", LC_GUARDED_HOME, 1);
    ::setenv("XDG_DATA_HOME", LC_GUARDED_HOME "/.local/share", 1);
    ::setenv("XDG_CACHE_HOME", LC_TEST_CACHE, 1);
    // Libraries under the window runs (the sound server's client, the GL stack) keep their own
    // settings there; they are not the player's data.
    ::setenv("XDG_CONFIG_HOME", LC_TEST_CACHE "/config", 1);
    ::testing::InitGoogleTest(&argc, argv);
    const Platform::Testing::TempFolder dataDir;
    Platform::DataDirectory::SetCurrent(dataDir.Path());
    return RUN_ALL_TESTS();
}

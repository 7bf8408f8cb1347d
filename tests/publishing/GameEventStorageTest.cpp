// The persisted-event file in the data directory: where it is, what survives, what a damaged
// file turns into.
#include "publishing/events/GameEventStorage.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "publishing/events/EventFileCodec.h"
#include "support/ScopedDataDirectory.h"

namespace ScriptsCore::Tools::Events {
namespace {

using Platform::Files;
using Platform::LogSeverity;

// Each test gets its own data directory and a captured log. `file` spells out the path the storage
// is expected to use, so a test can plant, damage or look for the file without asking the storage.
// `dir` has to stay declared before `file`, which is built from it.
class GameEventStorageTest : public ::testing::Test {
protected:
    static std::vector<Event> Three() {
        // The set mixes a false flag, a number, and an event with no fields whose second argument
        // contains quote characters, so a round trip covers all three forms.
        return {Event::Builder("a", "1").Put("online", false).Build(), Event::Builder("b", "2").Put("n", 2).Build(),
                Event::Builder("c", "\"3\"").Build()};
    }

    Platform::Testing::ScopedDataDirectory dir;
    Platform::ScopedLogCapture log;
    std::filesystem::path file = dir / "event-storage-path-3.dat";
};

TEST_F(GameEventStorageTest, LivesInTheDataDirectoryUnderItsFixedName) {
    GameEventStorage storage;
    EXPECT_EQ(storage.EventStorageFilePath(), file);
    // Fixed once made, whatever the data directory does later.
    Platform::DataDirectory::SetCurrent(dir / "elsewhere");
    EXPECT_EQ(storage.EventStorageFilePath(), file);
}

TEST_F(GameEventStorageTest, NoFileIsAnEmptyListAndNoComplaint) {
    EXPECT_TRUE(GameEventStorage().GetSavedEvents().empty());
    EXPECT_TRUE(log.Sink().entries.empty());
}

TEST_F(GameEventStorageTest, WhatIsSavedReadsBackInOrder) {
    GameEventStorage storage;
    ASSERT_TRUE(storage.SaveEvents(Three()));
    // A second storage object does the reading, so the events must come from the file and not from
    // anything the saving object still holds.
    EXPECT_EQ(GameEventStorage().GetSavedEvents(), Three());
    ASSERT_TRUE(storage.SaveEvents({}));
    EXPECT_TRUE(GameEventStorage().GetSavedEvents().empty());
    EXPECT_TRUE(Files::Exists(file)) << "an empty list is still a file";
    // A finished save leaves no temporary file beside the real one.
    EXPECT_FALSE(Files::Exists(Files::TemporaryFor(file)));
}

TEST_F(GameEventStorageTest, ADamagedFileIsKeptAsideReportedAndReadAsEmpty) {
    std::string bytes = EventFileCodec::Encode(Three());
    // Flips the lowest bit of the last byte but one. The length stays the same, and the error
    // expected below is the checksum mismatch.
    bytes[bytes.size() - 2] ^= 0x01;
    ASSERT_TRUE(Files::WriteTextAtomic(file, bytes));

    EXPECT_TRUE(GameEventStorage().GetSavedEvents().empty());
    // The damaged file is moved, not copied, so its old name is free for the next save.
    EXPECT_FALSE(Files::Exists(file));
    const std::filesystem::path aside = dir / "event-storage-path-3.dat.corrupt";
    EXPECT_EQ(Files::ReadText(aside), bytes) << "kept byte for byte";
    EXPECT_TRUE(log->Contains("[GameEventStorage] cannot read " + file.string() +
                                  ": the checksum does not match the contents; kept as " + aside.string() +
                                  "; starting with no saved events",
                              LogSeverity::Error));

    // The next save starts a fresh file; a second damaged one goes aside next to the first.
    ASSERT_TRUE(GameEventStorage().SaveEvents(Three()));
    EXPECT_EQ(GameEventStorage().GetSavedEvents(), Three());
    ASSERT_TRUE(Files::WriteTextAtomic(file, "garbage"));
    EXPECT_TRUE(GameEventStorage().GetSavedEvents().empty());
    // The plain ".corrupt" name is taken by the first damaged file, so the second gets "-1" and
    // the earlier copy is not overwritten.
    EXPECT_TRUE(Files::Exists(dir / "event-storage-path-3.dat.corrupt-1"));
}

TEST_F(GameEventStorageTest, AFailedSaveLeavesTheOldFileAndSaysSo) {
    GameEventStorage storage;
    ASSERT_TRUE(storage.SaveEvents(Three()));
    // A folder where the temporary file must go makes the write fail.
    ASSERT_TRUE(Files::EnsureDirectory(Files::TemporaryFor(file)));
    // Saving an empty list over three events makes the outcome visible: had the failed save
    // touched the real file, the read below would no longer return the three.
    EXPECT_FALSE(storage.SaveEvents({}));
    EXPECT_TRUE(log->Contains("[GameEventStorage] cannot save 0 events to " + file.string(), LogSeverity::Error));
    EXPECT_EQ(GameEventStorage().GetSavedEvents(), Three());
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events

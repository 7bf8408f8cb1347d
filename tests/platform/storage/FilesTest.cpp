/*
 * Checks the file helpers on a real temporary folder: atomic writes, appended lines, existence,
 * removal, folder creation and moving a file aside. Failure shows in the result, as false or as an
 * empty optional, and a failed atomic write also logs the path and the system's reason.
 */
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

using Testing::TempFolder;

TEST(Files, WriteTextAtomicReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder dir;
    const auto file = dir / "data.bin";
    // The length of 6 is needed because the text holds a NUL, at which the string would otherwise
    // end. The CR LF and the 0xFF byte show that nothing is translated on the way.
    const std::string binary("a\0b\r\n\xff", 6);
    // Longer than the second write, so leftover bytes would show in the comparison.
    ASSERT_TRUE(Files::WriteTextAtomic(file, "a much longer first version"));
    ASSERT_TRUE(Files::WriteTextAtomic(file, binary));
    EXPECT_EQ(Files::ReadText(file), binary);
    EXPECT_EQ(dir.NamesStartingWith(""), std::vector<std::string>{"data.bin"});
}

TEST(Files, WriteTextAtomicReportsTheFileAndTheOsError) {
    TempFolder dir;
    const auto file = dir / "missing-folder" / "data.txt";
    ScopedLogCapture cap;
    EXPECT_FALSE(Files::WriteTextAtomic(file, "x"));
    // The error names the temporary and not the target, since that is the file written first.
    EXPECT_TRUE(cap->Contains(Files::TemporaryFor(file).string(), LogSeverity::Error));
    EXPECT_TRUE(cap->Contains("No such file or directory", LogSeverity::Error));
}

TEST(Files, AppendLineAddsLinesAtTheEnd) {
    TempFolder dir;
    const auto file = dir / "log.txt";
    ASSERT_TRUE(Files::AppendLine(file, "one"));
    ASSERT_TRUE(Files::AppendLine(file, "two"));
    EXPECT_EQ(Files::ReadText(file), "one\ntwo\n");
}

TEST(Files, ExistsRemoveAndEnsureDirectory) {
    TempFolder dir;
    const auto nested = dir / "a" / "b";
    EXPECT_FALSE(Files::Exists(nested));
    ASSERT_TRUE(Files::EnsureDirectory(nested));
    EXPECT_TRUE(Files::EnsureDirectory(nested)) << "already there is fine";
    EXPECT_TRUE(Files::Exists(nested));

    const auto file = nested / "f";
    ASSERT_TRUE(Files::WriteTextAtomic(file, "x"));
    EXPECT_FALSE(Files::EnsureDirectory(file)) << "a file is in the way";
    EXPECT_TRUE(Files::Remove(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Remove(file)) << "nothing left is success";
    EXPECT_FALSE(Files::ReadText(file).has_value());
}

TEST(Files, MoveAsideNeverOverwrites) {
    TempFolder dir;
    const auto file = dir / "f";
    ASSERT_TRUE(Files::WriteTextAtomic(dir / "f.old", "first"));
    ASSERT_TRUE(Files::WriteTextAtomic(file, "second"));
    // f.old is taken, so a counter joins the suffix and f becomes f.old-1.
    EXPECT_EQ(Files::MoveAside(file, "old"), dir / "f.old-1");
    EXPECT_EQ(Files::ReadText(dir / "f.old"), "first");
    EXPECT_EQ(Files::ReadText(dir / "f.old-1"), "second");
    EXPECT_FALSE(Files::Exists(file));
}

}  // namespace
}  // namespace Platform

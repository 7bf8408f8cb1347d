/*
 * Checks 1000 generated ids for their form and for duplicates.
 */
#include "platform/random/Uuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace Platform {
namespace {

TEST(Uuid, IsAVersionFourUuidInLowercaseGroups) {
    // The fixed 4 is the version digit, and 8, 9, a or b carries the variant bits.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = Uuid::NewV4();
        ASSERT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace Platform

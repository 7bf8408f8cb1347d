/*
 * Checks how settings text in JSON becomes a build target and how a wrong text is reported. The
 * second argument to Parse is a file name, which the error cases expect at the front of every
 * message, followed by the field where there is one.
 */
#include "publishing/config/CoreSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace PEL::Core::Settings {
namespace {

TEST(CoreSettings, ReadsTheBuildTargetByName) {
    EXPECT_EQ(CoreSettings::Parse(R"({"CurrentBuildTarget":"Prototype"})", "s.json").CurrentBuildTarget, BuildTarget::Prototype);
    EXPECT_EQ(CoreSettings::Parse(R"({"CurrentBuildTarget":"Pel"})", "s.json").CurrentBuildTarget, BuildTarget::Pel);
    EXPECT_EQ(CoreSettings::Parse("{}", "s.json").CurrentBuildTarget, BuildTarget::Pel);
    // Pins the number behind the name, so reordering the enumerators breaks this test.
    EXPECT_EQ(static_cast<int>(BuildTarget::Prototype), 1);
}

TEST(CoreSettings, NamesTheFileAndFieldOfAMistake) {
    // The cases cover a wrong type, an unknown field, a wrong top-level kind and broken syntax.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"CurrentBuildTarget":1})", "s.json: CurrentBuildTarget: must be \"Pel\" or \"Prototype\""},
        {R"({"Target":"Pel"})", "s.json: Target: unknown field"},
        {"[]", "s.json: must be an object"},
        {"{",
         "s.json: not valid JSON (parse error at line 1, column 2: syntax error while parsing object key - unexpected end of "
         "input; expected string literal)"},
    };
    for (const auto& [text, message] : cases) {
        try {
            (void)CoreSettings::Parse(text, "s.json");
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            // The whole text is compared, so a change of wording fails here too.
            EXPECT_STREQ(e.what(), message);
        }
    }
}

}  // namespace
}  // namespace PEL::Core::Settings

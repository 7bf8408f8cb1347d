// The layering check on a copy of a small fixture stack, each case with one fault put in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "layering/RunCheck.h"

namespace fs = std::filesystem;

namespace {

// Appends a line to a file of the fixture (creating it), or replaces the first match of `find`.
struct Edit {
    std::string file;  // relative to the fixture: tree/…, Layers.txt, targets.txt
    std::string put;
    std::string find;  // empty: append
};
// An empty find is what makes Apply append, so the third field is left blank here.
Edit Append(std::string file, std::string line) { return {std::move(file), std::move(line), ""}; }
// The parameters read in the order find, put, while Edit stores put before find; the initialiser
// swaps them, so reordering the struct's fields would silently turn the replacement round.
Edit Replace(std::string file, std::string find, std::string put) { return {std::move(file), std::move(put), std::move(find)}; }

struct Case {
    std::string name;
    std::vector<Edit> edits;
    // 0 for a tree that keeps its layers, 1 for problems found in it, 2 for input that cannot be
    // used.
    int exitCode;
    std::vector<std::string> expected;  // "{line}" stands for the line the last edit touched
    // Texts that must not turn up on either stream, so that a fault is shown to be reported under
    // its own kind and not under a second one too.
    std::vector<std::string> absent;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of a dump of the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Applies the edit and returns the line it touched.
int Apply(const fs::path& dir, const Edit& e) {
    const fs::path file = dir / e.file;
    std::string text = fs::exists(file) ? ReadAll(file) : std::string();
    std::size_t at = 0;
    if (e.find.empty()) {
        // A last line without a newline is closed first; otherwise the added text would run on
        // from it and the reported line would be one too low.
        if (!text.empty() && text.back() != '\n') text += '\n';
        at = text.size();
        text += e.put + "\n";
    } else {
        at = text.find(e.find);
        if (at == std::string::npos) {
            // ADD_FAILURE marks the test as failed but does not stop it, so the check still runs
            // on the file as it was. The message then tells that the fixture has moved away from
            // the case.
            ADD_FAILURE() << e.file << " holds no '" << e.find << "'";
            return 0;
        }
        text.replace(at, e.find.size(), e.put);
    }
    // An edit may name a folder the fixture lacks, as FolderWithoutLayer does with tree/extra;
    // opening the stream would not create it.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Replaces the first {line} only; 6 is the length of that placeholder. Text without it comes back
// unchanged.
std::string WithLine(std::string s, int line) {
    if (const auto at = s.find("{line}"); at != std::string::npos) s.replace(at, 6, std::to_string(line));
    return s;
}

class LayerCheckCase : public ::testing::TestWithParam<Case> {};

TEST_P(LayerCheckCase, ReportsWhatTheTreeBreaks) {
    const Case& c = GetParam();
    // The process id and the case name keep cases apart when they run at the same time in several
    // processes.
    const fs::path dir = fs::temp_directory_path() / ("lc-layering-" + std::to_string(getpid()) + "-" + c.name);
    // Clears what an aborted run with the same process id may have left, since old files would add
    // to the counts and findings.
    fs::remove_all(dir);
    fs::copy(LC_LAYERING_FIXTURE, dir, fs::copy_options::recursive);
    int line = 0;
    // Each edit overwrites the number, so with several edits {line} refers to the last; with none
    // it stays 0.
    for (const auto& e : c.edits) line = Apply(dir, e);

    std::ostringstream out, err;
    const int code = Layering::RunLayerCheck(
        {(dir / "tree").string(), (dir / "Layers.txt").string(), (dir / "targets.txt").string()}, out, err);
    // Problems are written to one stream and input faults to the other; joining them lets one list
    // of expected texts serve both.
    const std::string all = out.str() + err.str();
    // The copy can go before the expectations because they look only at the captured text and the
    // exit code.
    fs::remove_all(dir);

    EXPECT_EQ(code, c.exitCode) << all;
    for (const auto& want : c.expected) EXPECT_NE(all.find(WithLine(want, line)), std::string::npos) << want << "\n" << all;
    for (const auto& unwanted : c.absent) EXPECT_EQ(all.find(unwanted), std::string::npos) << unwanted << "\n" << all;
}

const Case kCases[] = {
    {"Clean", {}, 0, {"tree keeps its layers (11 sources, 12 quoted includes)"}, {}},
    {"UpwardInclude",
     {Append("tree/base/Base.h", "#include \"top/Top.h\"")},
     1,
     {"tree/base/Base.h:{line}: upward include of \"top/Top.h\": layer base includes layer top, which sits above it",
      "1 upward include;"},
     {"sideways"}},
    {"UpwardFromBesideTheIncluder",
     {Append("tree/mid/detail/Helper.h", "#include \"../../top/Top.h\"")},
     1,
     {"tree/mid/detail/Helper.h:{line}: upward include of \"../../top/Top.h\": layer mid includes layer top"},
     {}},
    {"SidewaysInclude",
     {Append("tree/left/Left.h", "#include \"right/Right.h\"")},
     1,
     {"tree/left/Left.h:{line}: sideways include of \"right/Right.h\": layers left and right sit beside each other"},
     {"upward"}},
    {"KnotSplitIntoBesideFolders",
     {Replace("Layers.txt", "knot/a+knot/b", "knot/a knot/b")},
     1,
     {"tree/knot/a/A.h:2: sideways include of \"knot/b/B.h\": layers knot/a and knot/b",
      "tree/knot/b/B.cpp:1: sideways include of \"knot/a/A.h\": layers knot/b and knot/a"},
     {}},
    {"MissingLink",
     {Append("tree/top/Top.cpp", "#include \"base/Base.h\"")},
     1,
     {"tree/top/Top.cpp:{line}: include of \"base/Base.h\": target top_lib does not link base_lib"},
     {"upward", "sideways"}},
    {"CycleOfTargets",
     {Replace("targets.txt", "\nbase_lib base", "\nbase_lib base tool_lib")},
     1,
     {"targets link in a cycle: base_lib -> tool_lib -> top_lib -> mid_lib -> base_lib (the knot holds 7: base_lib, knot_lib, "
      "left_lib, mid_lib, right_lib, tool_lib, top_lib)"},
     {"upward"}},
    {"IncludeNotInTree",
     {Append("tree/mid/Mid.cpp", "#include \"Missing.h\"")},
     1,
     {"tree/mid/Mid.cpp:{line}: \"Missing.h\" is no file of the source tree"},
     {}},
    {"FolderWithoutLayer",
     {Append("tree/extra/Extra.h", "#pragma once")},
     1,
     {"tree/extra: 1 source(s) in a folder no layer of the layers file covers"},
     {}},
    {"LinkMultiplicity",
     {Append("tree/base/CMakeLists.txt", "set_property(TARGET base_lib PROPERTY LINK_INTERFACE_MULTIPLICITY 3)")},
     1,
     {"tree/base/CMakeLists.txt:{line}: LINK_INTERFACE_MULTIPLICITY only hides a cycle of links"},
     {}},
    {"FolderListedTwice",
     {Append("Layers.txt", "mid")},
     2,
     {"Layers.txt:{line}: folder mid is listed twice (first on line 3)"},
     {}},
    {"LayerNotAFolder",
     {Append("Layers.txt", "../outside")},
     2,
     {"Layers.txt:{line}: '../outside' is not a folder relative to the source root"},
     {}},
    {"TargetWithoutFolder", {Append("targets.txt", "lonely")}, 2, {"targets.txt:{line}: target lonely has no source folder"}, {}},
    {"TargetsShareAFolder",
     {Append("targets.txt", "twin_lib base")},
     2,
     {"targets.txt:{line}: targets base_lib and twin_lib share the folder base"},
     {}},
};

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores; it also ends up in the temporary folder's name.
INSTANTIATE_TEST_SUITE_P(Fixture, LayerCheckCase, ::testing::ValuesIn(kCases), [](const auto& info) { return info.param.name; });

TEST(LayerCheckArguments, NamesWhatIsMissing) {
    const fs::path fixture = LC_LAYERING_FIXTURE;
    const std::string tree = (fixture / "tree").string(), layers = (fixture / "Layers.txt").string(),
                      targets = (fixture / "targets.txt").string(), none = (fixture / "none.txt").string();
    // Each row spoils one argument and leaves the others usable, so the message can only come from
    // that one. The first row passes two arguments where three are needed.
    const struct {
        std::vector<std::string> args;
        std::string expected;
    } rows[] = {
        {{tree, layers}, "usage: layer-check <source root> <layers file> <targets file>"},
        {{tree, none, targets}, none + ": cannot read the layers file"},
        {{tree, layers, none}, none + ": cannot read the targets file"},
        {{(fixture / "no-tree").string(), layers, targets}, "no-tree: the source root is not a folder"},
    };
    for (const auto& row : rows) {
        std::ostringstream out, err;
        EXPECT_EQ(Layering::RunLayerCheck(row.args, out, err), 2) << row.expected;
        EXPECT_NE(err.str().find(row.expected), std::string::npos) << err.str();
        // On bad input the normal output stays empty, so a caller reading it never takes a partial
        // result for a report.
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace

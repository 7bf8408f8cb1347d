// Driver libraries stay inside the engine target that uses them: a header that code outside a
// platform folder includes never reaches, through any chain of our own headers, a header of curl,
// SDL, epoxy, Bullet, Recast/Detour, the HTTP server library or stb. A folder's own sources and its
// own tests may see its internals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = LC_SOURCE_DIR;

struct Include {
    std::string target;
    bool quoted;
};

std::vector<Include> IncludesOf(const fs::path& file) {
    std::vector<Include> out;
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::string text;
    while (std::getline(in, text)) {
        const auto hash = text.find_first_not_of(" \t");
        if (hash == std::string::npos || text[hash] != '#') continue;
        const auto word = text.find_first_not_of(" \t", hash + 1);
        if (word == std::string::npos || text.compare(word, 7, "include") != 0) continue;
        const auto open = text.find_first_of("<\"", word + 7);
        if (open == std::string::npos) continue;
        const auto close = text.find(text[open] == '<' ? '>' : '"', open + 1);
        if (close == std::string::npos) continue;
        out.push_back({text.substr(open + 1, close - open - 1), text[open] == '"'});
    }
    return out;
}

bool IsDriverLibrary(const std::string& header) {
    static const std::regex driver(
        R"(^(curl/|SDL|epoxy/|bt[A-Z]|Bullet|LinearMath/|Recast|Detour|recastnavigation/|httplib\.h|stb/|stb_|GL/|GLES))");
    return std::regex_search(header, driver);
}

// The first driver-library header `header` (relative to src/) reaches, with the chain that leads
// there; empty when it reaches none.
class Reach {
public:
    std::string DriverOf(const std::string& header) {
        if (auto it = _memo.find(header); it != _memo.end()) return it->second;
        _memo[header] = "";  // a cycle reaches nothing new
        std::string found;
        for (const Include& inc : IncludesOf(kRoot / "src" / header)) {
            if (!inc.quoted) {
                if (IsDriverLibrary(inc.target)) found = "<" + inc.target + ">";
            } else if (fs::exists(kRoot / "src" / inc.target)) {
                const std::string below = DriverOf(inc.target);
                if (!below.empty()) found = inc.target + " -> " + below;
            }
            if (!found.empty()) break;
        }
        return _memo[header] = found;
    }

private:
    std::map<std::string, std::string> _memo;
};

// "platform/<folder>" of a file under src/platform/<folder> or tests/platform/<folder>; empty
// elsewhere.
std::string PlatformFolderOf(const fs::path& relative) {
    const std::vector<fs::path> parts(relative.begin(), relative.end());
    if (parts.size() < 4 || (parts[0] != "src" && parts[0] != "tests") || parts[1] != "platform") return {};
    return "platform/" + parts[2].string();
}

std::string FolderOfHeader(const std::string& header) {
    const auto slash = header.find('/', std::string("platform/").size());
    return header.substr(0, slash);
}

TEST(DriverHeadersTest, NoHeaderUsedOutsideItsPlatformFolderReachesADriverLibrary) {
    Reach reach;
    std::set<std::string> checked;
    std::vector<std::string> leaks;
    for (const char* top : {"src", "tools", "tests", "bench"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            const fs::path ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const fs::path relative = fs::relative(entry.path(), kRoot);
            const std::string own = PlatformFolderOf(relative);
            for (const Include& inc : IncludesOf(entry.path())) {
                if (!inc.quoted || inc.target.rfind("platform/", 0) != 0) continue;
                if (!fs::exists(kRoot / "src" / inc.target)) continue;  // a test's own support header
                if (FolderOfHeader(inc.target) == own) continue;
                checked.insert(inc.target);
                const std::string driver = reach.DriverOf(inc.target);
                if (!driver.empty()) leaks.push_back(relative.string() + " includes " + inc.target + " -> " + driver);
            }
        }
    }
    // The walk found the engine's users at all: a wrong root would pass silently otherwise.
    EXPECT_GT(checked.size(), 100u);
    EXPECT_TRUE(checked.count("platform/net/HttpClient.h"));
    for (const std::string& leak : leaks) ADD_FAILURE() << leak;
}

TEST(DriverHeadersTest, TheDriverLibraryPatternKnowsEachLibrary) {
    struct Case {
        const char* header;
        bool driver;
    };
    const Case cases[] = {
        {"curl/curl.h", true},
        {"SDL.h", true},
        {"SDL2/SDL_audio.h", true},
        {"epoxy/gl.h", true},
        {"btBulletDynamicsCommon.h", true},
        {"BulletCollision/CollisionShapes/btBoxShape.h", true},
        {"DetourCrowd.h", true},
        {"Recast.h", true},
        {"httplib.h", true},
        {"stb/stb_image.h", true},
        {"nlohmann/json.hpp", false},
        {"vector", false},
        {"bitset", false},
        {"gtest/gtest.h", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsDriverLibrary(c.header), c.driver) << c.header;
}

}  // namespace

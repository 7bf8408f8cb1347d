#pragma once
// Reading option names out of documentation and help texts, for the tests that hold a program's
// --help to what the README promises.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace Testing {

// Every "--name" in text, each once, in the order they first appear.
inline std::vector<std::string> OptionNames(const std::string& text) {
    static const std::regex name("--[a-z][a-z0-9-]*[a-z0-9]");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it) {
        bool seen = false;
        for (const std::string& n : names) seen = seen || n == it->str();
        if (!seen) names.push_back(it->str());
    }
    return names;
}

// Whether help has an entry for option: a line whose first word (names joined by commas) holds
// it. A mention in another option's description does not count.
inline bool ListsOption(const std::string& help, const std::string& option) {
    std::istringstream lines(help);
    std::string word;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        if (!(words >> word)) continue;
        std::istringstream names(word);
        for (std::string n; std::getline(names, n, ',');)
            if (n == option) return true;
    }
    return false;
}

// The first fenced block after the Markdown heading, or "" when there is none.
inline std::string FencedBlockAfter(const std::string& markdown, const std::string& heading) {
    const size_t at = markdown.find("\n" + heading + "\n");
    if (at == std::string::npos) return {};
    const size_t open = markdown.find("```", at);
    const size_t start = open == std::string::npos ? open : markdown.find('\n', open);
    const size_t close = start == std::string::npos ? start : markdown.find("```", start);
    return close == std::string::npos ? std::string() : markdown.substr(start, close - start);
}

// The paragraph (text between blank lines) that holds needle, or "".
inline std::string ParagraphWith(const std::string& markdown, const std::string& needle) {
    const size_t at = markdown.find(needle);
    if (at == std::string::npos) return {};
    const size_t before = markdown.rfind("\n\n", at);
    const size_t start = before == std::string::npos ? 0 : before + 2;
    const size_t end = markdown.find("\n\n", at);
    return markdown.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace Testing

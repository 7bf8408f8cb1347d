#pragma once
// The one way our programs read their command lines: a table of options that parses, checks every
// value and writes the help text. Whatever is wrong comes back as one line; options may repeat and
// the last one counts; a flag takes no value.
#include <charconv>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace LawnCrew::Cli {

// A whole decimal number within [lo, hi]: no spaces, no base prefix, no sign on unsigned types.
template <class T>
std::optional<T> ParseDecimal(const std::string& text, T lo = std::numeric_limits<T>::min(),
                              T hi = std::numeric_limits<T>::max()) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return std::nullopt;
    return v;
}

// The value as it appears in an error line.
inline std::string Quoted(const std::string& value) { return "\"" + value + "\""; }

class OptionTable {
public:
    // Takes a value: stores it and answers "", or answers what is wrong with it (after the option's
    // name and a colon in the error line).
    using Take = std::function<std::string(const std::string& value)>;

    OptionTable(const std::string& program, const std::string& description);
    ~OptionTable();
    OptionTable(const OptionTable&) = delete;
    OptionTable& operator=(const OptionTable&) = delete;

    void Flag(const std::string& names, bool& field, const std::string& description);
    void Value(const std::string& name, const std::string& valueName, const std::string& description, Take take);
    // An integer within [lo, hi]; a refused value reads `"<value>" <what>`, e.g. "is not a port (0 to 65535)".
    void Integer(const std::string& name, const std::string& valueName, int& field, int lo, int hi, const std::string& what,
                 const std::string& description);
    // A file or folder name, which must not be empty ("the <noun> name is empty").
    void Name(const std::string& name, const std::string& valueName, std::string& field, const std::string& noun,
              const std::string& description);
    // An argument without an option name in front, at most one.
    void Positional(const std::string& name, std::string& field, const std::string& noun, const std::string& description);
    // Text shown after the options in the help.
    void Footer(const std::string& text);

    // The error line for args (without the program name), or "" when they are good.
    std::string Parse(const std::vector<std::string>& args);
    std::string Help() const;

private:
    std::string ExplainMismatch(const std::string& what) const;

    std::unique_ptr<CLI::App> _app;
};

}  // namespace LawnCrew::Cli

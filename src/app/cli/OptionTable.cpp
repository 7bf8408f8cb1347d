/*
 * Wraps a CLI11 parser so that callers register fields first and then call Parse once with the
 * arguments. Valued options all go through Value, whose check both validates and stores, so fields
 * are written while parsing runs. Parse turns the library's exceptions into one line of text, with
 * ExplainMismatch rewording the messages about missing or unwanted values.
 */
#include "app/cli/OptionTable.h"

#include <algorithm>
#include <CLI/CLI.hpp>

namespace LawnCrew::Cli {
namespace {

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

OptionTable::OptionTable(const std::string& program, const std::string& description)
    : _app(std::make_unique<CLI::App>(description, program)) {
    // Our own help flag, so that a bad option after --help is still an error.
    _app->set_help_flag();
    // These defaults are copied into an option when it is added, so they must be set before the
    // first one is registered.
    _app->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)->disable_flag_override();
    _app->get_formatter()->column_width(24);
}

// Defined here because the header only forward-declares CLI::App, and unique_ptr needs the
// complete type to delete it.
OptionTable::~OptionTable() = default;

void OptionTable::Flag(const std::string& names, bool& field, const std::string& description) {
    _app->add_flag(names, field, description);
}

void OptionTable::Value(const std::string& name, const std::string& valueName, const std::string& description, Take take) {
    // A check on every value given, so a refused one is not hidden by a repeat that counts.
    _app->add_option(name, description)->type_name(valueName)->check(std::move(take));
}

void OptionTable::Integer(const std::string& name, const std::string& valueName, int& field, int lo, int hi,
                          const std::string& what, const std::string& description) {
    // The field is captured by reference and must outlive Parse. With a range of 0 to 65535, "80"
    // is stored, while "70000" and "80x" are refused and leave the field as it was.
    Value(name, valueName, description, [&field, lo, hi, what](const std::string& v) -> std::string {
        const std::optional<int> n = ParseDecimal(v, lo, hi);
        if (!n) return Quoted(v) + " " + what;
        field = *n;
        return {};
    });
}

void OptionTable::Name(const std::string& name, const std::string& valueName, std::string& field, const std::string& noun,
                       const std::string& description) {
    Value(name, valueName, description, [&field, noun](const std::string& v) -> std::string {
        if (v.empty()) return "the " + noun + " name is empty";
        field = v;
        return {};
    });
}

// Having no leading dashes in the name is what makes CLI11 treat the option as positional.
void OptionTable::Positional(const std::string& name, std::string& field, const std::string& noun,
                             const std::string& description) {
    Name(name, "", field, noun, description);
}

void OptionTable::Footer(const std::string& text) { _app->footer(text); }

std::string OptionTable::Parse(const std::vector<std::string>& args) {
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // the order CLI11 consumes
    // The two specific exceptions derive from CLI::Error, so they have to be caught before it.
    try {
        _app->parse(reversed);
    } catch (const CLI::ExtrasError&) {
        // Only the first leftover argument is reported, and a leading dash decides the wording:
        // "--prot" is an unknown option, "prot" an unexpected argument.
        const std::string first = _app->remaining().empty() ? std::string() : _app->remaining().front();
        const bool option = !first.empty() && first[0] == '-';
        return (option ? "unknown option " : "unexpected argument ") + Quoted(first) + " (see --help)";
    } catch (const CLI::ArgumentMismatch& e) {
        return ExplainMismatch(e.what());
    } catch (const CLI::Error& e) {
        return OneLine(e.what());
    }
    return {};
}

std::string OptionTable::ExplainMismatch(const std::string& what) const {
    // CLI11 starts with the option: "--port: 1 required N missing", "quiet was given a disallowed
    // flag override" (there without its dashes).
    for (const CLI::Option* o : _app->get_options()) {
        const std::string name = o->get_name();
        // Both spellings are tried, with and without dashes, because the library's messages use
        // either.
        const size_t bare = name.find_first_not_of('-');
        if (bare == std::string::npos) continue;
        for (const std::string& said : {name, name.substr(bare)}) {
            if (what.compare(0, said.size(), said) != 0 || what.size() == said.size()) continue;
            // The name must end at a colon or a space, so a message about "--port" is not matched
            // to an option called "--po".
            if (what[said.size()] != ':' && what[said.size()] != ' ') continue;
            return name + (o->get_items_expected_max() > 0 ? " needs a value" : " takes no value");
        }
    }
    return OneLine(what);
}

std::string OptionTable::Help() const { return _app->help(); }

}  // namespace LawnCrew::Cli

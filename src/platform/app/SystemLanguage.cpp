/*
 * Turns POSIX-style locale strings into a language and country, and maps languages to and from
 * their English names. ParseLocale cuts the string apart, looks the language code up in kCodes and
 * lets the region refine Chinese; the two name functions share kNames, where an entry's position
 * is its enum value. The tables are constant and nothing else is kept between calls.
 */
#include "platform/app/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Platform {
namespace {

// Indexed by the enum value, which runs without gaps from Afrikaans to Unknown.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};
// Only the size is checked here. A new language needs its name at the same position as its enum
// value, and the array length raised with it, since entries left out of a std::array become empty
// names without an error.
static_assert(kNames.size() == static_cast<size_t>(SystemLanguage::Unknown) + 1);

// ISO 639-1 codes, plus the old codes glibc still accepts (iw, in) and the Norwegian and
// Serbo-Croatian variants that all fold into one entry.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// The four-iterator form of std::equal also compares lengths, so "en" does not match "eng" and
// neither view is read past its end.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast matters because std::tolower is undefined for negative values, which a plain
        // char above 127 can be.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Keeps script names and numeric regions out of the country: "at" passes, while "Hant", "419" and
// the empty view do not.
bool IsTwoLetters(std::string_view s) {
    return s.size() == 2 && std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Chinese is the one language whose region decides the script the player reads.
SystemLanguage ChineseFor(std::string_view region) {
    // The comparisons are case-sensitive, so the caller passes the region already in upper case.
    if (region == "CN" || region == "SG") return SystemLanguage::ChineseSimplified;
    if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
    // Reached for a bare "zh" and for regions not listed above, where the script is left
    // undecided.
    return SystemLanguage::Chinese;
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run and the caller owns
// nothing.
std::string_view SystemLanguageName(SystemLanguage language) {
    auto index = static_cast<size_t>(language);
    // A value cast from an out-of-range number, 43 or more, gives the last entry, "Unknown",
    // instead of reading past the table.
    return index < kNames.size() ? kNames[index] : kNames.back();
}

// Linear search that ignores case: "chinesetraditional" matches entry 41 and that index is cast
// straight back to the enum. This holds only while kNames follows the enum order.
SystemLanguage SystemLanguageFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (EqualsIgnoringCase(kNames[i], name)) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

// Example: "de_at.UTF-8" is cut to "de_at", which gives the code "de", the country "AT" and
// German.
LocaleInfo ParseLocale(std::string_view locale) {
    // language[_REGION][.codeset][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Without an underscore sep is npos, so the code below is the whole string and the region
    // stays empty.
    const size_t sep = locale.find('_');
    const std::string_view code = locale.substr(0, sep);
    const std::string_view region = sep == std::string_view::npos ? std::string_view{} : locale.substr(sep + 1);

    LocaleInfo info;
    // A region of another shape, as in "zh_Hant_TW" where it is "Hant_TW", leaves the country as
    // LocaleInfo initialises it.
    if (IsTwoLetters(region)) info.country = Upper(region);
    for (const auto& [known, language] : kCodes) {
        if (!EqualsIgnoringCase(known, code)) continue;
        // Upper runs again because the region may have been typed in lower case: "zh_tw" becomes
        // "TW" and so ChineseTraditional.
        info.language = language == SystemLanguage::Chinese ? ChineseFor(Upper(region)) : language;
        break;
    }
    // For a code not in the table, such as "C", the language keeps the initial value from
    // LocaleInfo.
    return info;
}

}  // namespace Platform

#include "osm/short_names.h"

#include <cctype>
#include <vector>

#include "common/utf8_text.h"

namespace {

struct Abbreviation {
    const char* word;
    const char* shortWord;
};

// Longest savings first does not matter: every word is looked up on its own.
constexpr Abbreviation kAbbreviations[] = {
    {"street", "St"},       {"road", "Rd"},       {"avenue", "Ave"},   {"boulevard", "Blvd"},
    {"drive", "Dr"},        {"lane", "Ln"},       {"highway", "Hwy"},  {"mountain", "Mtn"},
    {"mount", "Mt"},        {"north", "N"},       {"south", "S"},      {"east", "E"},
    {"west", "W"},          {"court", "Ct"},      {"place", "Pl"},     {"parkway", "Pkwy"},
    {"terrace", "Ter"},     {"saint", "St"},      {"creek", "Crk"},    {"canyon", "Cyn"},
    {"junction", "Jct"},    {"route", "Rte"},     {"trail", "Trl"},    {"square", "Sq"},
    {"circle", "Cir"},      {"heights", "Hts"},   {"point", "Pt"},     {"fort", "Ft"},
    {"county", "Co"},       {"national", "Natl"}, {"memorial", "Mem"}, {"valley", "Vly"},
    {"expressway", "Expy"}, {"crescent", "Cres"}, {"gardens", "Gdns"}, {"close", "Cl"},
    {"strasse", "Str"},     {"straße", "Str"},    {"chemin", "Ch"},    {"calle", "C"},
};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ' ' || (static_cast<unsigned char>(c) < 0x20)) {  // tabs and line breaks too
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

std::string join(const std::vector<std::string>& ws) {
    std::string out;
    for (const auto& w : ws) out += (out.empty() ? "" : " ") + w;
    return out;
}

std::string abbreviate(const std::string& w) {
    const std::string l = lower(w);
    for (const auto& a : kAbbreviations)
        if (l == a.word) return a.shortWord;
    // German compounds: "Hauptstraße" -> "Hauptstr."
    for (const char* tail : {"strasse", "straße"}) {
        const std::string t(tail);
        if (l.size() > t.size() && l.compare(l.size() - t.size(), t.size(), t) == 0)
            return w.substr(0, w.size() - t.size()) + "str.";
    }
    return w;
}

std::string trimmed(std::string_view s) {
    return join(words(s));
}

}  // namespace

std::string ShortName(std::string_view name, size_t width) {
    const std::string text = trimmed(name);
    if (text.size() <= width) return text;
    std::vector<std::string> ws = words(text);
    // Abbreviate from the end, where the kind of road usually stands, until the name fits.
    for (size_t i = ws.size(); i-- > 0 && join(ws).size() > width;) ws[i] = abbreviate(ws[i]);
    const std::string abbreviated = join(ws);
    if (abbreviated.size() <= width) return abbreviated;
    // Whole words from the front, as long as they still say enough.
    std::vector<std::string> kept = ws;
    while (kept.size() > 1 && join(kept).size() > width) kept.pop_back();
    if (join(kept).size() <= width && join(kept).size() * 2 >= width) return join(kept);
    std::string cut = PadRightUtf8(abbreviated, width);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut;
}

std::string StartCode(std::string_view name, std::set<std::string>& taken) {
    std::string letters;
    std::string initials;
    bool wordStart = true;
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalpha(c) && c < 0x80) {
            const char up = static_cast<char>(std::toupper(c));
            letters += up;
            if (wordStart) initials += up;
            wordStart = false;
        } else if (ch == ' ' || ch == '-') {
            wordStart = true;
        }
    }
    if (letters.empty()) letters = "X";
    std::vector<std::string> tries;
    if (initials.size() >= 3) tries.push_back(initials.substr(0, 3));
    std::string consonants(1, letters[0]);
    for (size_t i = 1; i < letters.size(); ++i)
        if (std::string("AEIOU").find(letters[i]) == std::string::npos) consonants += letters[i];
    for (size_t i = 1; i + 1 < consonants.size(); ++i)
        for (size_t j = i + 1; j < consonants.size(); ++j)
            tries.push_back(std::string{consonants[0], consonants[i], consonants[j]});
    if (letters.size() >= 3) tries.push_back(letters.substr(0, 3));
    for (const std::string& t : tries) {
        if (taken.insert(t).second) return t;
    }
    const std::string head = (letters + "XX").substr(0, 2);
    for (int n = 0;; ++n) {
        const int k = n % 100;
        const std::string t = n < 10 ? head + std::to_string(n)
                                     : letters.substr(0, 1) + (k < 10 ? "0" : "") + std::to_string(k);
        if (n >= 110 || taken.insert(t).second) return t;
    }
}

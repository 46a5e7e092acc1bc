/*
 * Shortens road names to a byte width and makes short codes for start locations. ShortName trims
 * the name, picks a language by counting its small and road words, and abbreviates from the end.
 * It then drops inner runs of small words, then keeps whole front words, and only last cuts the
 * abbreviated text with PadRightUtf8. UniqueShortNames caches one short name per trimmed full name
 * and numbers clashes. StartCode tries several three-letter candidates and reserves the first one
 * not yet in `taken`. The language table is a function-local static, built on first use and shared
 * by every call.
 */
#include "osm/short_names.h"

#include <cctype>
#include <map>
#include <vector>

#include "common/utf8_text.h"

namespace {

// One road word in lower case and the form signs use for it; both point at string literals in the
// table.
struct Abbreviation {
    const char* word;
    const char* shortWord;
};

// One language's way of shortening street names: the words its signs abbreviate, and the small words
// (articles, prepositions) a shortened name must not end on. Words are looked up in lower case.
struct Language {
    std::vector<Abbreviation> words;
    std::vector<const char*> small;
};

// English first: it is the fallback when a name shows no other language.
const std::vector<Language>& languages() {
    // Built once on first call. English must stay first: languageOf starts from it and abbreviate
    // falls back to it.
    static const std::vector<Language> all = {
        {{{"street", "St"},       {"road", "Rd"},        {"avenue", "Ave"},   {"boulevard", "Blvd"},
          {"drive", "Dr"},        {"lane", "Ln"},        {"highway", "Hwy"},  {"mountain", "Mtn"},
          {"mount", "Mt"},        {"north", "N"},        {"south", "S"},      {"east", "E"},
          {"west", "W"},          {"court", "Ct"},       {"place", "Pl"},     {"parkway", "Pkwy"},
          {"terrace", "Ter"},     {"saint", "St"},       {"creek", "Crk"},    {"canyon", "Cyn"},
          {"junction", "Jct"},    {"route", "Rte"},      {"trail", "Trl"},    {"square", "Sq"},
          {"circle", "Cir"},      {"heights", "Hts"},    {"point", "Pt"},     {"fort", "Ft"},
          {"county", "Co"},       {"national", "Natl"},  {"memorial", "Mem"}, {"valley", "Vly"},
          {"expressway", "Expy"}, {"crescent", "Cres"},  {"gardens", "Gdns"}, {"close", "Cl"},
          {"strasse", "Str"},     {"straße", "Str"},     {"chemin", "Ch"},    {"calle", "C"},
          {"roundabout", "Rbt"},  {"residential", "Res"}},
         {"of", "the", "and", "at", "on", "to"}},
        // French
        {{{"avenue", "Av."},
          {"boulevard", "Bd"},
          {"chemin", "Ch."},
          {"rue", "R."},
          {"route", "Rte"},
          {"place", "Pl."},
          {"impasse", "Imp."},
          {"allée", "All."},
          {"saint", "St"},
          {"sainte", "Ste"},
          {"promenade", "Prom."},
          {"esplanade", "Espl."},
          {"square", "Sq."},
          {"quai", "Q."},
          {"carrefour", "Carr."},
          {"faubourg", "Fg"},
          {"montée", "Mtée"},
          {"escalier", "Esc."}},
         {"de", "du", "des", "la", "le", "les", "l'", "d'", "et", "à", "au", "aux", "sur", "en"}},
        // Spanish
        {{{"calle", "C."},
          {"carretera", "Ctra."},
          {"avenida", "Av."},
          {"paseo", "P.º"},
          {"plaza", "Pl."},
          {"camino", "Cno."},
          {"glorieta", "Gta."},
          {"ronda", "Rda."},
          {"travesía", "Trva."},
          {"santa", "Sta."},
          {"santo", "Sto."}},
         {"de", "del", "la", "las", "los", "el", "y", "en"}},
        // Catalan
        {{{"carrer", "C."},
          {"carretera", "Ctra."},
          {"avinguda", "Av."},
          {"passeig", "Pg."},
          {"plaça", "Pl."},
          {"travessera", "Trav."},
          {"rambla", "Rbla."},
          {"ronda", "Rda."},
          {"camí", "Cm."},
          {"sant", "St."},
          {"santa", "Sta."}},
         {"de", "del", "dels", "la", "les", "el", "els", "i", "l'", "d'", "a"}},
        // Portuguese
        {{{"rua", "R."},
          {"estrada", "Estr."},
          {"avenida", "Av."},
          {"praça", "Pç."},
          {"travessa", "Tv."},
          {"largo", "Lg."},
          {"rodovia", "Rod."},
          {"caminho", "Cam."},
          {"santa", "Sta."},
          {"são", "S."}},
         {"de", "da", "do", "das", "dos", "e", "a", "o"}},
        // Italian
        {{{"via", "V."},
          {"viale", "V.le"},
          {"piazza", "P.za"},
          {"corso", "C.so"},
          {"strada", "Str."},
          {"largo", "L.go"},
          {"vicolo", "Vic."},
          {"piazzale", "P.le"},
          {"lungomare", "L.mare"},
          {"san", "S."},
          {"santa", "S."}},
         {"di", "del", "della", "delle", "dei", "degli", "dello", "da", "e", "d'", "al", "alla"}},
        // German
        {{{"straße", "Str."}, {"strasse", "Str."}, {"platz", "Pl."}, {"sankt", "St."}, {"allee", "Al."}},
         {"der", "die", "das", "am", "an", "im", "in", "von", "zum", "zur", "bei", "und", "auf"}},
    };
    return all;
}

// Lowers byte by byte; the cast to unsigned char keeps std::tolower defined for the bytes of UTF-8
// sequences, which are negative as plain char.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Any byte below 0x20 separates like a space, and runs of separators give no empty words, so "
// Rue \t de " gives {"Rue", "de"}.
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

// Joins with single spaces and no leading space; an empty list gives an empty string.
std::string join(const std::vector<std::string>& ws) {
    std::string out;
    for (const auto& w : ws) out += (out.empty() ? "" : " ") + w;
    return out;
}

// Exact comparison, so the caller decides whether the word was lowered first.
bool listed(const std::vector<const char*>& list, const std::string& lowerWord) {
    for (const char* w : list)
        if (lowerWord == w) return true;
    return false;
}

// The first matching entry wins; nullptr when the word is not a road word of this language.
const char* shortened(const Language& lang, const std::string& lowerWord) {
    for (const Abbreviation& a : lang.words)
        if (lowerWord == a.word) return a.shortWord;
    return nullptr;
}

// The language whose small words and road words the name holds most of; English when none stands out.
const Language& languageOf(const std::vector<std::string>& ws) {
    // Each word adds at most one point per language. Only a strictly higher score replaces the
    // best, so ties go to the earlier language and a name scoring nothing stays English. For
    // "Carrer de les Flors", Catalan scores 3 (carrer, de, les), French 2 and Spanish 1.
    const Language* best = &languages().front();
    int bestScore = 0;
    for (const Language& lang : languages()) {
        int score = 0;
        for (const std::string& w : ws) {
            const std::string l = lower(w);
            score += listed(lang.small, l) || shortened(lang, l) != nullptr;
        }
        if (score > bestScore) best = &lang, bestScore = score;
    }
    return *best;
}

// The name's own language is tried before English, so "Avenue" in a French name becomes "Av.". The
// suffix test works on bytes: "Hauptstraße" is 12 bytes and "straße" is 7, so "Haupt" plus "str."
// remains. The bare word is not caught by the suffix test, but the tables already list it.
std::string abbreviate(const std::string& w, const Language& lang) {
    const std::string l = lower(w);
    if (const char* s = shortened(lang, l)) return s;
    if (const char* s = shortened(languages().front(), l)) return s;
    // German compounds: "Hauptstraße" -> "Hauptstr."
    for (const char* tail : {"strasse", "straße"}) {
        const std::string t(tail);
        if (l.size() > t.size() && l.compare(l.size() - t.size(), t.size(), t) == 0)
            return w.substr(0, w.size() - t.size()) + "str.";
    }
    return w;
}

// Checks every language's list, not only the name's, and compares the word unlowered, so only
// lower-case forms count as small.
bool smallWord(const std::string& w) {
    for (const Language& lang : languages())
        if (listed(lang.small, w)) return true;  // as written: "I" in "Louis I" is no small word
    return false;
}

// The whole words from the front that fit, never ending on a small word ("Carrer de les").
std::vector<std::string> frontWords(std::vector<std::string> ws, size_t width) {
    while (!ws.empty() && (join(ws).size() > width || smallWord(ws.back()))) ws.pop_back();
    // Can come back empty when even the first word is wider than `width`, or when every word is
    // small.
    return ws;
}

// Collapses inner whitespace and control bytes to single spaces and strips both ends.
std::string trimmed(std::string_view s) {
    return join(words(s));
}

}  // namespace

std::string ShortName(std::string_view name, size_t width) {
    // Width is counted in bytes; a name that fits once trimmed is returned trimmed.
    const std::string text = trimmed(name);
    if (text.size() <= width) return text;
    const std::vector<std::string> original = words(text);
    const Language& lang = languageOf(original);
    std::vector<std::string> ws = original;
    // Abbreviate from the end, where the kind of road usually stands, until the name fits.
    for (size_t i = ws.size(); i-- > 0 && join(ws).size() > width;) ws[i] = abbreviate(ws[i], lang);
    // The loop checks the width before each abbreviation and stops once the name fits, so the
    // front words keep their full form when possible. At width 18, "Mountain View Boulevard" (23
    // bytes) becomes "Mountain View Blvd" (18) and stops there.
    const std::string abbreviated = join(ws);
    if (abbreviated.size() <= width) return abbreviated;
    // Then without the runs of small words inside, first to last, until it fits ("Bd de la Princesse
    // Charlotte" -> "Bd Princesse Charlotte").
    std::vector<std::string> plain = ws;
    // Starts at index 1, and the run never reaches the last word, so the first and last words
    // always stay. After an erase the same index is checked again. In "Bd de la Princesse
    // Charlotte", index 1 takes "de" and "la", and erasing them gives "Bd Princesse Charlotte".
    // The words are already abbreviated.
    for (size_t i = 1; i < plain.size() && join(plain).size() > width;) {
        size_t end = i;
        while (end + 1 < plain.size() && smallWord(plain[end])) ++end;
        if (end > i) {
            plain.erase(plain.begin() + static_cast<long>(i), plain.begin() + static_cast<long>(end));
            continue;
        }
        ++i;
    }
    if (join(plain).size() <= width) return join(plain);
    // Whole words from the front, as long as they still say enough: abbreviated when that keeps more.
    std::vector<std::string> kept = frontWords(original, width);
    const std::vector<std::string> keptShort = frontWords(ws, width);
    if (keptShort.size() > kept.size()) kept = keptShort;
    // Whole words are accepted only if they fill at least half the width; at width 20 they need 10
    // bytes or more.
    if (!kept.empty() && join(kept).size() * 2 >= width) return join(kept);
    // Falls back to the abbreviated text fitted by PadRightUtf8. Trailing spaces and hyphens are
    // stripped so the result does not end on a separator.
    std::string cut = PadRightUtf8(abbreviated, width);
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == '-')) cut.pop_back();
    return cut;
}

// The output has one entry per input, in order. Names that differ only in whitespace share one
// short name, because the key is the trimmed name.
std::vector<std::string> UniqueShortNames(const std::vector<std::string>& names, size_t width) {
    std::vector<std::string> out;
    std::map<std::string, std::string> fullOf;  // short name -> the full name that has it
    std::map<std::string, std::string> given;   // full name -> its short name
    for (const std::string& name : names) {
        const std::string full = trimmed(name);
        // A name seen before reuses its earlier short name without calling ShortName again.
        auto known = given.find(full);
        if (known == given.end()) {
            std::string s = ShortName(full, width);
            // Another name already reads so: number this one, keeping its start.
            for (int n = 2; fullOf.count(s) && n < 100; ++n)
                s = ShortName(full, width - 1 - std::to_string(n).size()) + " " + std::to_string(n);
            // The number suffix takes one byte for the space plus its digits, so the base is
            // shortened to fit the rest. At width 12, try 2 shortens the name to 10 bytes and
            // appends " 2".
            fullOf.emplace(s, full);
            known = given.emplace(full, s).first;
        }
        out.push_back(known->second);
    }
    return out;
}

// Only ASCII letters count; the c < 0x80 test keeps locale-dependent bytes out. A letter starts a
// word at the beginning or after a space or hyphen. Other characters neither add a letter nor
// start a word, so "O'Brien" yields the initial "O" alone.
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
    // A name with no ASCII letter still gets candidates, built from "X".
    if (letters.empty()) letters = "X";
    std::vector<std::string> tries;
    // Initials are tried only when there are at least three, and only the first three are used.
    if (initials.size() >= 3) tries.push_back(initials.substr(0, 3));
    // The first letter stays even when it is a vowel; after it only non-vowels are kept, and Y
    // counts as a consonant.
    std::string consonants(1, letters[0]);
    for (size_t i = 1; i < letters.size(); ++i)
        if (std::string("AEIOU").find(letters[i]) == std::string::npos) consonants += letters[i];
    // Pairs of later consonants in order: "Bergamo" gives consonants BRGM, so the tries are BRG,
    // BRM and BGM.
    for (size_t i = 1; i + 1 < consonants.size(); ++i)
        for (size_t j = i + 1; j < consonants.size(); ++j)
            tries.push_back(std::string{consonants[0], consonants[i], consonants[j]});
    if (letters.size() >= 3) tries.push_back(letters.substr(0, 3));
    for (const std::string& t : tries) {
        // insert succeeds only for a new code, so the code returned is already reserved in
        // `taken`.
        if (taken.insert(t).second) return t;
    }
    // After the letter tries: n 0 to 9 gives the first two letters plus a digit ("BE0"), and from
    // 10 on the first letter plus k = n % 100 as two digits ("B10" through "B99", then "B00").
    const std::string head = (letters + "XX").substr(0, 2);
    for (int n = 0;; ++n) {
        const int k = n % 100;
        const std::string t = n < 10 ? head + std::to_string(n)
                                     : letters.substr(0, 1) + (k < 10 ? "0" : "") + std::to_string(k);
        if (n >= 110 || taken.insert(t).second) return t;
    }
}

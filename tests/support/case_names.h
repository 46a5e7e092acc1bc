#pragma once
// Names for the cases of a value-parameterised test, made from what each case is about, so that a
// failure names its case and `ctest -R` can pick it.
#include <cctype>
#include <sstream>
#include <string>

// Free text as a test name (letters and digits only): each word capitalised and run together, a minus
// before a digit read "Minus", a point between digits "p": "PDF only: Letter" -> "PDFOnlyLetter",
// "-3.14 F6.2" -> "Minus3p14F6p2".
inline std::string CaseName(const std::string& text) {
    std::string out;
    bool wordStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool digitNext = i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (std::isalnum(c)) {
            out += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
            wordStart = false;
        } else {
            if (c == '-' && digitNext) out += "Minus";
            if (c == '.' && digitNext && !out.empty() && std::isdigit(static_cast<unsigned char>(out.back())))
                out += "p";
            wordStart = true;
        }
    }
    return out.empty() ? "Empty" : out;
}

// The same from anything that streams: CaseNameOf("level", 4) -> "Level4".
template <typename... Parts>
std::string CaseNameOf(const Parts&... parts) {
    std::ostringstream text;
    ((text << parts << ' '), ...);
    return CaseName(text.str());
}

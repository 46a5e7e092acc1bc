/*
 * Prepares text for XML output: XmlText repairs the bytes to valid UTF-8 before escaping the five
 * markup characters and dropping low control bytes, and FirstCharacters cuts UTF-8 text after a
 * count of characters by counting lead bytes.
 */
#include "routes/xml_text.h"

#include "common/utf8_text.h"

std::string XmlText(const std::string& raw) {
    const std::string text = ValidUtf8(raw);
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                // Bytes from 0x80 up pass through, so multi-byte characters stay whole.
                if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t') out += ch;
        }
    }
    return out;
}

std::string FirstCharacters(const std::string& utf8, size_t count) {
    size_t end = 0;
    for (size_t seen = 0; end < utf8.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80;
        // Stops at the start of character count+1: count 2 on "aéb" breaks at byte 3, keeping
        // "aé".
        if (starts && seen++ == count) break;
    }
    return utf8.substr(0, end);
}

/*
 * Makes byte-counted text safe to cut, re-encode and print as whole UTF-8 characters.
 * sequenceLength decodes one well-formed sequence, or reports 0. ValidUtf8 and PrintableText walk
 * the text with it, copying each whole sequence and handling any other byte alone. PadRightUtf8
 * only steps back over continuation bytes.
 */
#include "common/utf8_text.h"

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence starting at text[i], or 0 when there is none.
size_t sequenceLength(std::string_view text, size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = 0;
    unsigned long smallest = 0;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        smallest = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        smallest = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is not well-formed.
    if (i + n > text.size()) return 0;
    // The lead byte carries 7 - n payload bits (mask 0x1F, 0x0F, 0x07); for C3 A9 the code goes
    // 0x03, then 0xE9.
    unsigned long code = c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if (!isContinuation(next)) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return n;
}

}  // namespace

std::string PadRightUtf8(std::string_view text, size_t width) {
    size_t cut = text.size();
    if (cut > width) {
        cut = width;
        // Step back over the continuation bytes of a character the cut would split.
        while (cut > 0 && isContinuation(static_cast<unsigned char>(text[cut]))) --cut;
    }
    std::string out(text.substr(0, cut));
    out.resize(width, ' ');
    return out;
}

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = sequenceLength(text, i);
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        // Bytes reaching here are at least 0x80, so each becomes two bytes: 0xE9 gives C3 A9.
        const unsigned char c = static_cast<unsigned char>(text[i++]);
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string PrintableText(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = sequenceLength(text, i);
        // U+0080..U+009F are control characters too (U+009B starts a terminal command).
        const bool c1 = n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (n > 0 && c >= 0x20 && c != 0x7F && !c1) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // Only this one byte is escaped, and the next byte is tried afresh, so 0x1B gives
            // "\x1B".
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            ++i;
        }
    }
    return out;
}

#pragma once
#include <string>

// Text for an XML element or attribute of a file that declares UTF-8: made valid UTF-8, markup
// characters escaped, and control characters XML 1.0 does not allow left out.
std::string XmlText(const std::string& raw);

// At most `count` characters of valid UTF-8 text (a multi-byte character is never split).
std::string FirstCharacters(const std::string& utf8, size_t count);

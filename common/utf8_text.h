#pragma once
#include <string>
#include <string_view>

// Titles and names are kept as the bytes the rider typed or the file held, mostly UTF-8. Fixed-width
// fields count bytes; these helpers keep such cuts from splitting a character, and give valid UTF-8
// where a file declares it.

// Exactly `width` bytes: cut at the last character boundary at or before `width` (a UTF-8 sequence is
// never split), then padded with blanks.
std::string PadRightUtf8(std::string_view text, size_t width);

// The text as valid UTF-8: well-formed sequences are kept, every other byte is taken as a Latin-1
// character (as older files, written on Windows, hold them) and encoded.
std::string ValidUtf8(std::string_view text);

// The text safe to show on a terminal: well-formed UTF-8 characters are kept; control characters and
// bytes that are not part of a character are shown as \xNN, so no message sends raw bytes of a file or
// of standard input to the rider's terminal.
std::string PrintableText(std::string_view text);

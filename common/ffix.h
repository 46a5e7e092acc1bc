#pragma once
#include <string>

// Right-aligned fixed-width number text, the layout every data file and list column is written in.
// `code` is "I1".."I10" or one of the "Fw.d" codes; an unknown code, a value that does not fit its
// width, or a value that is not a number gives the empty text.
std::string Ffix(double value, const std::string& code);

// The number of characters a code writes ("I3" 3, "F6.3" 6); 0 for an unknown code.
int FieldWidth(const std::string& code);

// `value` in the fixed-point layout `format` ("F5.1"), with fewer decimals, down to a whole number
// without its point, where it is too wide for them: a column keeps its width rather than going blank.
std::string FixedInWidth(double value, const std::string& format);

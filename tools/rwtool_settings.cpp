/*
 * Prints the settings file text, either for default settings or, given one argument, for that file
 * after parsing its lines; a file that cannot be read fails.
 */
#include <iostream>

#include "app/settings_file.h"
#include "common/textfile.h"
#include "tools/rwtool.h"

int CmdIni(const ToolArgs& args) {
    Settings settings;
    if (args.size() == 1) {
        ReadFailure why;
        auto lines = ReadTextLines(args[0], &why);
        if (!lines) return Fail("Cannot find/open " + args[0] + " file: it " + why.what + ".");
        ParseIniLines(*lines, settings);
    }
    std::cout << IniFileText(settings);
    return 0;
}

#include <iostream>

#include "app/settings_file.h"
#include "common/textfile.h"
#include "tools/rwtool.h"

int CmdIni(const ToolArgs& args) {
    if (args.size() > 1) return Usage("ini [FILE]");
    Settings settings;
    if (args.size() == 1) {
        auto lines = ReadTextLines(args[0]);
        if (!lines) return Fail("Cannot find/open " + args[0] + " file.");
        ParseIniLines(*lines, settings);
    }
    std::cout << IniFileText(settings);
    return 0;
}

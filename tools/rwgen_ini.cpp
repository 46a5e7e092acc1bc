#include <algorithm>

#include "app/settings_file.h"
#include "tools/rwgen.h"

// The settings file names the data and listing directories relative to the program's home, so the
// example folder works wherever it lies.
bool GenIni(GenContext& ctx, std::string& error) {
    Settings settings;
    settings.path = "./";
    settings.Lpath = "./LISTINGS/";
    settings.Background_Picture = "./BACKGRD.BMP";
    for (size_t n = 0; n < ctx.rideLogTitles.size() && n < kMaxRideLogs; ++n)
        settings.RideLog[n + 1] = ctx.rideLogTitles[n];
    if (!ctx.rideLogTitles.empty())
        settings.RideLog_count = static_cast<int>(std::min<size_t>(ctx.rideLogTitles.size(), kMaxRideLogs));
    for (const std::string& k : ctx.keywords)
        if (settings.Keyword_Total < kMaxKeywords)
            settings.Keyword[static_cast<size_t>(++settings.Keyword_Total)] = k;
    return WriteGenFile(ctx, kIniFileName, IniFileText(settings), error);
}

#include "app/settings_file.h"
#include "tools/rwgen.h"

// The settings file names the data and listing directories relative to the program's home, so the
// example folder works wherever it lies.
bool GenIni(GenContext& ctx, std::string& error) {
    Settings settings;
    settings.path = "./";
    settings.Lpath = "./LISTINGS/";
    settings.Background_Picture = "./BACKGRD.BMP";
    return WriteGenFile(ctx, kIniFileName, IniFileText(settings), error);
}

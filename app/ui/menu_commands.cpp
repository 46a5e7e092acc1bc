// Menu commands that start no option: the external editor, help and the About box.
#include "app/settings_file.h"
#include "app/ui/main_window.h"
#include "app/ui/settings_flow.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "platform/error_box.h"
#include "routes/ui/routes_file_flow.h"

namespace {

constexpr const char* kHelpFileName = "rw3_help.hlp";

// Opens the editor after the user agreed; a failure to start it goes to the error reporter.
void askAndEdit(Platform& platform, const std::string& text, const std::string& path, const char* procedure) {
    if (platform.dialogs.Message(text, MsgButtons::OkCancel, MsgIcon::Information, kDefaultTitle) !=
        MsgAnswer::Ok)
        return;
    if (!platform.editor.Open(path)) Report_Error(platform.dialogs, procedure, rw_errors::FileNotFound());
}

}  // namespace

void RW_form::Edit_Defaults_File() {
    if (session_.Settings_Changed == 1 && Write_INI_file(session_, platform_)) {
        // The file now holds the record; writing it again on exit would undo the user's edits.
        session_.Settings_Changed = 0;
    }
    askAndEdit(platform_,
               "After editing you need to exit\n"
               "this program, then start again.\n"
               "Edit RWv30.INI ?",
               session_.home + kIniFileName, "Edit_Defaults_File");
}

void RW_form::Edit_Routes_File() {
    // The routes file is written here first when Routes_Changed is 1.
    SaveChangedRoutes(session_, platform_);
    const std::string path = session_.DataPath("ROUTES3.LIB");
    askAndEdit(platform_,
               "After editing you need to\n"
               "Reload Routes File.\n"
               "Edit " +
                   path + " ?",
               path, "Edit_Routes_File");
}

void RW_form::Show_Help(bool atCurrentOption) {
    if (!atCurrentOption) session_.helpKey.clear();
    platform_.help.ShowTopic(session_.DataPath(kHelpFileName), session_.helpKey);
}

void RW_form::About_Box() {
    platform_.dialogs.Message(std::string("Routewright, version 3.0\nlast revised ") + RW_RELEASE_DATE,
                              MsgButtons::Ok, MsgIcon::Information, "About Routewright");
}

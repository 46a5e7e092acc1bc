/*
 * Turns loading and writing the settings file into start-up decisions and message boxes; a failed
 * load rewrites the file through Write_INI_file before the program ends.
 */
#include "app/ui/settings_flow.h"

#include "app/settings_file.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "platform/error_box.h"

IniOutcome Read_INI_file(Session& session, Platform& platform) {
    const Outcome loaded = LoadIniFile(session);
    if (loaded.ok()) return IniOutcome::Continue;
    const MsgAnswer a = platform.dialogs.Message(loaded.problem().text, MsgButtons::OkCancel,
                                                 MsgIcon::Exclamation, "Routewright Program");
    if (a == MsgAnswer::Cancel) return IniOutcome::EndProgram;
    // On OK the write's result is not checked: the editor opens either way and the program still
    // ends.
    Write_INI_file(session, platform);
    platform.editor.Open(session.home + kIniFileName);
    return IniOutcome::EndProgram;
}

bool Write_INI_file(Session& session, Platform& platform) {
    const Outcome written = WriteIniFile(session);
    if (!written.ok()) ShowErrorBox(platform.dialogs, written.problem());
    return written.ok();
}

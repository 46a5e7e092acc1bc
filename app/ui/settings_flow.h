#pragma once
// The settings file as start-up and the windows handle it, with the boxes the user answers.

struct Platform;
struct Session;

enum class IniOutcome { Continue, EndProgram };

// Reads home/RWv30.INI into session.settings. When the file is missing or out of date the user is
// told, the file is rewritten from the record and (on OK) opened in the editor; the program then ends.
IniOutcome Read_INI_file(Session& session, Platform& platform);

// Rewrites home/RWv30.INI from session.settings; a failure goes to the error box.
bool Write_INI_file(Session& session, Platform& platform);

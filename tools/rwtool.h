#pragma once
#include <string>
#include <vector>

// One rwtool command: gets the arguments after its name, returns the exit status
// (0 done, 1 error with the message on standard error, 2 bad usage).
using ToolArgs = std::vector<std::string>;
using ToolCommand = int (*)(const ToolArgs& args);

// Takes "--name VALUE" out of args; false when absent. Sets `bad` when the value is missing.
bool TakeOption(ToolArgs& args, const std::string& name, std::string& value, bool& bad);
// Takes a bare "--flag" out of args.
bool TakeFlag(ToolArgs& args, const std::string& name);
// The data directory: --data DIR, default the current directory; always ends in "/".
std::string TakeDataDir(ToolArgs& args, bool& bad);
int Usage(const std::string& text);
int Fail(const std::string& message);

int CmdFfix(const ToolArgs& args);
int CmdIni(const ToolArgs& args);
int CmdRoads(const ToolArgs& args);
int CmdRoutes(const ToolArgs& args);
int CmdTrace(const ToolArgs& args);
int CmdPredict(const ToolArgs& args);
int CmdExport(const ToolArgs& args);
int CmdImport(const ToolArgs& args);
int CmdPicture(const ToolArgs& args);
int CmdGpx(const ToolArgs& args);
int CmdTcx(const ToolArgs& args);
int CmdRideLog(const ToolArgs& args);
int CmdCalc(const ToolArgs& args);
int CmdListing(const ToolArgs& args);
int CmdSheet(const ToolArgs& args);
int CmdImportOsm(const ToolArgs& args);

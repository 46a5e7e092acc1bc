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
// The usage line on standard error; exit status 2. Commands name what is wrong with UsageError instead.
int Usage(const std::string& text);
// One line on standard error naming what is wrong with the command line, and where the usage is shown:
// "rwtool predict: MILES 'x' is not a number (rwtool predict --help)"; exit status 2.
int UsageError(const std::string& command, const std::string& what);
// The message on standard error, each of its lines apart and printable, without the lines that only
// make sense in a window (which button does what); exit status 1.
int Fail(const std::string& message);
// The message as Fail prints it.
std::string ToolMessage(const std::string& message);
// A number as typed on a command line: plain decimal, optionally signed, nothing else ("abc", "", "5x"
// and "inf" are not numbers).
bool ParseDecimal(const std::string& text, double& out);
// A quoted argument for a message, shown printable.
std::string Quoted(const std::string& text);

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
int CmdRideLogImport(const ToolArgs& args);
int CmdCalc(const ToolArgs& args);
int CmdListing(const ToolArgs& args);
int CmdSheet(const ToolArgs& args);
int CmdImportOsm(const ToolArgs& args);
int CmdRoute(const ToolArgs& args);
int CmdLoop(const ToolArgs& args);

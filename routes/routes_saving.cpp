/*
 * Saves the routes on leaving, but only when they changed, by running Write_Routes_file with its
 * dialogs wrapped in BackupAnswer. The wrapper passes every box and input on unchanged and records
 * whether the last Yes/No/Cancel box was answered Cancel. That flag is how a declined backup
 * question is told apart from a failed write.
 */
#include "routes/routes_saving.h"

#include "common/platform_api.h"
#include "common/session.h"
#include "routes/routes_file.h"

namespace {

// Passes every box on and keeps the answer to the backup question, the one Yes/No/Cancel box.
class BackupAnswer : public Dialogs {
  public:
    explicit BackupAnswer(Dialogs& inner) : inner_(inner) {}
    MsgAnswer Message(const std::string& text, MsgButtons buttons, MsgIcon icon,
                      const std::string& title) override {
        const MsgAnswer answer = inner_.Message(text, buttons, icon, title);
        // Each Yes/No/Cancel box overwrites the flag, so only the last such answer counts.
        if (buttons == MsgButtons::YesNoCancel) cancelled = answer == MsgAnswer::Cancel;
        return answer;
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override {
        return inner_.InputBox(prompt, title, initial);
    }
    std::optional<std::string> OpenFile(const std::string& title, const std::string& directory,
                                        const std::string& filter) override {
        return inner_.OpenFile(title, directory, filter);
    }
    std::optional<std::string> SaveFile(const std::string& title, const std::string& proposed,
                                        const std::string& filter) override {
        return inner_.SaveFile(title, proposed, filter);
    }
    bool cancelled = false;

  private:
    Dialogs& inner_;
};

}  // namespace

RoutesSaveOutcome SaveChangedRoutes(Session& session, Platform& platform) {
    // Only the value 1 means changed; any other value returns Unchanged.
    if (session.Routes_Changed != 1) return RoutesSaveOutcome::Unchanged;
    BackupAnswer dialogs(platform.dialogs);
    Platform watched{dialogs, platform.editor, platform.help};
    if (Write_Routes_file(session, watched)) return RoutesSaveOutcome::Written;
    // A false result whose last Yes/No/Cancel answer was Cancel is the user's choice; anything
    // else is a failure.
    return dialogs.cancelled ? RoutesSaveOutcome::Declined : RoutesSaveOutcome::Failed;
}

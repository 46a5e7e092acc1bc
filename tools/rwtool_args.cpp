/*
 * Reads a command's usage line into a UsageForm and checks command-line arguments against it.
 * ParseUsage yields the options, whether each takes a value, and the required and optional plain
 * arguments. NormalizeArgs rewrites the arguments to that form, CheckArgs names the first thing
 * that does not fit, and WantsHelp looks for a help request. NormalizeArgs has to run before
 * CheckArgs, because an unsplit "--name=value" is not a known option and would be reported as
 * unknown. All three step over the value after a valued option, so a value such as "-5" or
 * "--help" is never read as an option.
 */
#include "tools/rwtool_args.h"

#include <sstream>

namespace {

bool isOptionName(const std::string& t) {
    return t.size() > 2 && t.compare(0, 2, "--") == 0;
}

// A value placeholder follows its option; brackets, bars and further options do not.
bool isValueToken(const std::string& t) {
    return t != "[" && t != "]" && t != "|" && !isOptionName(t);
}

// Brackets are padded with spaces so that "[--track]" splits into "[", "--track" and "]" rather
// than staying one token; everything else splits on whitespace.
std::vector<std::string> usageTokens(const std::string& usage) {
    std::string spaced;
    for (char c : usage) {
        if (c == '[' || c == ']') {
            spaced += ' ';
            spaced += c;
            spaced += ' ';
        } else {
            spaced += c;
        }
    }
    std::istringstream in(spaced);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    return tokens;
}

// An argument that starts with a minus but is a negative number ("ffix -2.5 F5.1") is no option.
bool looksLikeOption(const std::string& a) {
    if (a.size() < 2 || a[0] != '-') return false;
    double ignored = 0;
    return !ParseDecimal(a, ignored);
}

}  // namespace

UsageForm ParseUsage(const std::string& usage) {
    UsageForm form;
    const std::vector<std::string> t = usageTokens(usage);
    int depth = 0;
    for (size_t i = 1; i < t.size(); ++i) {  // t[0] is the command's name
        if (t[i] == "[") {
            ++depth;
        } else if (t[i] == "]") {
            --depth;
        } else if (t[i] == "<") {
            // Everything from "<" on describes standard input, so nothing after it counts as an
            // argument.
            break;
        } else if (t[i] == "|" || t[i] == "...") {
            continue;
        } else if (isOptionName(t[i])) {
            // In "[--data DIR]" the token after --data is DIR, so --data takes a value and DIR is
            // skipped; in "[--track]" it is "]", so --track is a flag.
            const bool valued = i + 1 < t.size() && isValueToken(t[i + 1]);
            form.options[t[i]] = valued;
            if (valued) ++i;
        } else {
            (depth > 0 ? form.optional : form.required).push_back(t[i]);
        }
    }
    return form;
}

void NormalizeArgs(ToolArgs& args, const UsageForm& form) {
    const bool takesData = form.options.count("--data") > 0;
    ToolArgs out;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::string value;
        const size_t eq = a.find('=');
        const bool joined = isOptionName(a) && eq != std::string::npos;
        if (joined) {
            value = a.substr(eq + 1);
            a.resize(eq);
        }
        // --home is renamed only for commands whose usage has --data; elsewhere it stays as typed
        // and CheckArgs reports it as an unknown option.
        if (takesData && a == "--home") a = "--data";
        out.push_back(a);
        if (joined) out.push_back(value);
        // The value after an option is never taken for an option itself ("--grade -5").
        const auto known = form.options.find(a);
        if (!joined && known != form.options.end() && known->second && i + 1 < args.size())
            out.push_back(args[++i]);
    }
    args = std::move(out);
}

std::optional<std::string> CheckArgs(const ToolArgs& args, const UsageForm& form) {
    std::vector<std::string> plain;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto known = form.options.find(a);
        if (known != form.options.end()) {
            if (known->second && ++i >= args.size()) return "option " + a + " needs a value";
        } else if (looksLikeOption(a)) {
            return "unknown option '" + a + "'";
        } else {
            plain.push_back(a);
        }
    }
    // Plain arguments fill the required names first: with required NUMBER and no plain argument,
    // the message is "missing NUMBER".
    if (plain.size() < form.required.size()) return "missing " + form.required[plain.size()];
    if (plain.size() > form.required.size() + form.optional.size())
        return "unexpected argument '" + plain[form.required.size() + form.optional.size()] + "'";
    return std::nullopt;
}

bool WantsHelp(const ToolArgs& args, const UsageForm& form) {
    for (size_t i = 0; i < args.size(); ++i) {
        const auto known = form.options.find(args[i]);
        if (known != form.options.end() && known->second) {
            ++i;  // a value, even one that reads "--help"
        } else if (args[i] == "--help" || args[i] == "-h") {
            return true;
        }
    }
    return false;
}

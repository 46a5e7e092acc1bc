/*
 * Turns a route into exchange text and reads such text back, then imports a pasted route into the
 * session. Reading first makes every line end in CR LF, then takes the title line and the number
 * line, then fixed five-character entries, 16 to a line, until the end entry. The entry layout
 * matches what RouteExportText writes, so exported text reads back. Importing checks, in order,
 * that the text parses, that the number has no control character, that it is unused and that the
 * table has room. Only then are the session's routes, list order and change flag modified.
 */
#include "routes/route_text.h"

#include <cctype>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/session.h"
#include "common/utf8_text.h"
#include "routes/route_list.h"
#include "routes/routes_file.h"

namespace {

// The width of the "I5" format that export writes each entry in.
constexpr size_t kEntryWidth = 5;

// Route text arrives pasted, from no file.
Problem textProblem(std::string text) {
    return Problem{"", 0, std::move(text)};
}

constexpr int kEntriesPerLine = 16;

// Text pasted on this system often has bare line feeds, and old editors end lines with a lone carriage
// return; the reading below counts on CR LF pairs.
std::string withCrLf(const std::string& text) {
    std::string out;
    // Reserves extra room for the line breaks that may be added.
    out.reserve(text.size() + text.size() / 40);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "a\nb\r" becomes "a\r\nb\r\n", while an existing CR LF pair is copied unchanged.
        const bool loneCr = c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
        const bool loneLf = c == '\n' && (i == 0 || text[i - 1] != '\r');
        if (loneCr || loneLf) {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// A five-character field holding a whole number that a route entry can take.
bool isEntryField(const std::string& field) {
    long value = 0;
    // A field cut short at the end of the text fails the width check, as does an empty one.
    return field.size() == kEntryWidth && ParseInt(field, value) && value >= -kRouteEnd && value <= kRouteEnd;
}

}  // namespace

std::string RouteExportText(const Route& route) {
    std::string text = PadRight(route.Title, 80) + "\r\n" + RouteNumberLine(route) + "\r\n";
    for (size_t j = 0; j < route.Pts.size(); ++j) {
        text += Ffix(route.Pts[j], "I5");
        // The line ends after every 16th entry, so 16 entries end with CR LF and 17 entries leave
        // a single entry on an unterminated last line.
        if ((j + 1) % kEntriesPerLine == 0) text += "\r\n";
    }
    return text;
}

int FindRouteForExport(const RouteTable& table, const std::string& typed) {
    const std::string wanted = Upper(typed);
    for (int i = 1; i <= table.Route_Count(); ++i)
        if (Upper(table.At(i).Number) == wanted || Upper(TrimRight(table.At(i).Number)) == wanted) return i;
    return 0;
}

std::string ExportBoxText(const RouteTable& table, const std::string& typed) {
    const int index = FindRouteForExport(table, typed);
    return index == 0 ? std::string(kRouteNotFoundText) : RouteExportText(table.At(index));
}

Result<Route> ParseRouteText(const std::string& pasted) {
    const std::string text = withCrLf(pasted);
    // After withCrLf every CR is followed by LF, so adding 2 skips the whole pair.
    const size_t titleEnd = text.find('\r');
    if (titleEnd == std::string::npos) return textProblem("The route text has no line breaks.");
    Route route;
    route.Title = PadRightUtf8(text.substr(0, titleEnd), 80);
    const size_t numberStart = titleEnd + 2;
    const size_t numberEnd = text.find('\r', numberStart);
    if (numberStart > text.size() || numberEnd == std::string::npos)
        return textProblem("The route text has no line break after its number line.");
    long count = 0;
    // A non-empty answer is the rest of a sentence saying what is wrong with the number line. On
    // success, `count` holds the number of entries the line states.
    if (auto what = ReadNumberLine(text.substr(numberStart, numberEnd - numberStart), route, count))
        return textProblem("The number line of " + *what);
    // A line break inside the number (a title line ended by two carriage returns, say) would break the
    // text it is exported to.
    if (HasControlCharacter(route.Number)) return textProblem("The route number holds a control character.");

    size_t pos = numberEnd + 2;
    // `count` bounds the loop, and reaching the end entry returns at once, so entries after it are
    // never read.
    while (route.Npts() < count) {
        const std::string field = pos < text.size() ? text.substr(pos, kEntryWidth) : std::string();
        if (!isEntryField(field))
            return textProblem("Entry " + Digits(route.Npts() + 1) + " (\"" + field +
                               "\") is not a number in its five-character field.");
        long value = 0;
        ParseInt(field, value);
        route.Pts.push_back(static_cast<int16_t>(value));
        pos += kEntryWidth;
        if (value == kRouteEnd) return route;
        // Only after each full 16 entries is a line break required; a last shorter line needs
        // none, just as export writes it.
        if (route.Npts() % kEntriesPerLine == 0) {
            if (text.compare(pos, 2, "\r\n") != 0)
                return textProblem("A line break is missing after entry " + Digits(route.Npts()) + ".");
            pos += 2;
        }
    }
    return textProblem("The entries hold no 9999 within the " + Digits(count) + " entries stated.");
}

std::string ControlCharacterNumberText() {
    return "A route number is six letters, digits or other printable characters.\n"
           "Tabs, line breaks and other control characters cannot be stored.";
}

std::string TooManyRoutesText() {
    return "Edit Routes.Lib file and delete some.\nToo many routes. Max =  " + Digits(kMaxRoutes);
}

ImportResult ImportRouteText(Session& session, const std::string& text, const std::string& typedNumber) {
    ImportResult result;
    // Empty text returns the default EmptyText status, with nothing parsed or changed.
    if (text.empty()) return result;
    Result<Route> parsed = ParseRouteText(text);
    if (!parsed.ok()) {
        result.message = "The route text cannot be imported.\n" + parsed.problem().text;
        result.status = ImportStatus::Refused;
        return result;
    }
    Route route = std::move(parsed.value());
    const std::string number = typedNumber.empty() ? route.Number : typedNumber;
    if (HasControlCharacter(number)) {
        result.message = ControlCharacterNumberText();
        result.status = ImportStatus::Refused;
        return result;
    }
    // Stored numbers are compared exactly, so the typed number is padded to six characters first.
    route.Number = PadRight(number, 6);
    for (const Route& stored : session.routes.Routes) {
        if (stored.Number != route.Number) continue;
        result.message = "<" + number + "> is already used. Use another number.";
        result.status = ImportStatus::NumberUsed;
        return result;
    }
    // The number check comes first, so a taken number is reported even when the table is full.
    if (session.routes.Route_Count() >= kMaxRoutes) {
        result.message = TooManyRoutesText();
        result.status = ImportStatus::TableFull;
        return result;
    }
    session.routes.Routes.push_back(std::move(route));
    // The route was just appended, so its 1-based index is the new count.
    result.routeIndex = session.routes.Route_Count();
    result.listLines = {RouteListHeader(1),
                        RouteListLine(session.routes.At(result.routeIndex), session.settings.Units)};
    // Index 0 stands for the header line, as in the list's own order, so the new route is the only
    // route listed.
    session.routes.Route_Order = {0, result.routeIndex};
    session.Routes_Changed = 1;
    result.status = ImportStatus::Imported;
    return result;
}

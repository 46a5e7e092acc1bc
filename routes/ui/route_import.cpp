/*
 * Passes the pasted text to ImportRouteText, then shows the result's message for a refused import,
 * a used number or a full table, each in its own box. An empty text or a successful import shows
 * nothing. The result is returned as it is in every case.
 */
#include "routes/ui/route_import.h"

#include "common/platform_api.h"

ImportResult ImportRoute(Session& session, Dialogs& dialogs, const std::string& text,
                         const std::string& typedNumber) {
    ImportResult result = ImportRouteText(session, text, typedNumber);
    switch (result.status) {
        case ImportStatus::Refused:
            dialogs.Message(result.message, MsgButtons::Ok, MsgIcon::Exclamation, "Import a Route");
            break;
        case ImportStatus::NumberUsed:
            dialogs.Message(result.message, MsgButtons::Ok, MsgIcon::None, kDefaultTitle);
            break;
        case ImportStatus::TableFull:
            // The same box as route creation's when the table is full.
            dialogs.Message(result.message, MsgButtons::Ok, MsgIcon::Information, "Create_Route");
            break;
        case ImportStatus::EmptyText:
        case ImportStatus::Imported:
            break;
    }
    return result;
}

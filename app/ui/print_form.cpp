// Printing the image of the main window.
#include <QLabel>

#include "app/ui/main_window.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "platform/printers.h"

void RW_form::Print_Form(const std::string& title, bool fromLabel) {
    PrinterState& p = session_.printer;
    if (p.Printer_Present == 0) return;
    if (platform_.dialogs.Message("Print this form?", MsgButtons::YesNo, MsgIcon::None, title) !=
        MsgAnswer::Yes)
        return;
    if (p.Print_Orientation == 1) p.Print_Orientation = 2;  // the window is printed across the page

    // Clicked on Label1 while an option runs, the picture would cover what the option shows.
    const bool hideBackground = fromLabel && session_.Opt != kOptNone && c.Background->isVisible();
    if (hideBackground) c.Background->hide();
    const QImage image = inner_->grab().toImage();
    if (hideBackground) c.Background->show();
    printers_.PrintImage(image, "Print Form", QPageLayout::Landscape);
}

// Character sizes, fonts and the placing of the main window's controls.
#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "app/settings_file.h"
#include "app/ui/main_window.h"
#include "app/ui/settings_flow.h"
#include "common/char_size.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "platform/char_measure.h"
#include "platform/picture_box.h"
#include "views/ui/big_window.h"

namespace {

bool sizeLocked(const QWidget* w) {
    return (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) != 0;
}

// Every caption the top row's buttons show (Select reads Reverse while a route is built).
const char* const kButtonCaptions[] = {"End", "Undo", "Plot", "Select", "Reverse"};

// Pixels the widest of those captions needs in `button`'s font, with the frame and margins the style
// draws around a caption on either side.
int ButtonCaptionPixels(const QPushButton& button) {
    const QFontMetrics metrics(button.font());
    const QStyle* style = button.style();
    const int sides = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                           style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
    int widest = 0;
    for (const char* caption : kButtonCaptions)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(caption)));
    return widest + sides;
}

}  // namespace

void RW_form::Character_size_Click(int index) {
    const int size = ValidCharacterSize(index);
    Settings& s = session_.settings;
    LayoutState& m = session_.layout;
    for (QAction* item : menus.Character_size) item->setChecked(false);
    const FontSizes fonts = FontSizesFor(s, size);
    m.Cur_Size1 = fonts.size1;
    m.Cur_Size2 = fonts.size2;
    menus.Character_size[static_cast<size_t>(size - 1)]->setChecked(true);

    // The Big window is sized to the cell below, which cannot be done while it is maximized.
    if (sizeLocked(big_)) {
        platform_.dialogs.Message("A window size cannot be changed while it is maximized.", MsgButtons::Ok,
                                  MsgIcon::Exclamation, "Routewright Program");
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        big_->setGeometry(screen->availableGeometry());
    CharCell cell = MeasureCharCell(s.Font2_name, fonts.size2, *big_);
    big_->setFont(FontOf(s.Font1_name, fonts.size1));
    cell = FitBigWindow(cell, big_->width() * TwipsPerPixelX(*big_), big_->height() * TwipsPerPixelY(*big_));
    m.Char_Width = static_cast<float>(cell.width);
    m.Char_Height = static_cast<float>(cell.height);
    big_->SetCellArea(kBigColumns * cell.width, kBigLines * cell.height);

    Fonts_size();
    Form_size();
    s.Character = size;
    // The file now holds the record, so there is nothing left to save for the settings.
    if (Write_INI_file(session_, platform_)) session_.Settings_Changed = 0;
}

void RW_form::Fonts_size() {
    const Settings& s = session_.settings;
    const LayoutState& m = session_.layout;
    const QFont font1 = FontOf(s.Font1_name, m.Cur_Size1);
    const QFont font2 = FontOf(s.Font2_name, m.Cur_Size2);
    // Every control takes the drawing area's font unless given its own; the menus keep the desktop's.
    inner_->setFont(font1);
    for (QWidget* w : std::initializer_list<QWidget*>{c.T_list, c.R_list, c.F_list, c.Route_list,
                                                      c.Roadname_Text, c.PopUp})
        w->setFont(font2);
    // The ticked menu item tells the size: the command runs this before it stores its choice.
    const bool small = menus.Character_size[0]->isChecked();
    c.Title_box->setFont(FontOf(s.Font2_name, TitleBoxSize(s, small ? 1 : 3)));
}

void RW_form::Form_size() {
    LayoutState& m = session_.layout;
    if (m.Char_Width <= 0 || m.Char_Height <= 0) return;  // no character size applied yet
    const double tpp = TwipsPerPixel();
    const QSize picture = c.Background->pixmap().size();
    FormLayoutInput in;
    in.innerWidth = inner_->width() * tpp;
    in.innerHeight = inner_->height() * tpp;
    in.charWidth = m.Char_Width;
    in.charHeight = m.Char_Height;
    in.opt = session_.Opt;
    in.captionWidth = ButtonCaptionPixels(*c.Select_button) * tpp;
    in.backgroundWidth = picture.isNull() ? 0 : picture.width() * tpp;
    in.backgroundHeight = picture.isNull() ? 0 : picture.height() * tpp;
    const auto layout = ComputeFormLayout(in);
    if (!layout) return;  // too small: the controls stay where they were

    const float cur1 = m.Cur_Size1;
    const float cur2 = m.Cur_Size2;
    m = layout->measures;
    m.Cur_Size1 = cur1;
    m.Cur_Size2 = cur2;
    for (const PlacedControl& p : layout->controls)
        if (QWidget* w = inner_->findChild<QWidget*>(QString::fromStdString(p.name)))
            w->setGeometry(ToPixels(p.rect));
    if (hooks.Layout_Changed) hooks.Layout_Changed();
}

/*
 * Builds and lays out the Big Plot window. It holds three picture boxes stacked over the whole
 * window, a hidden read-out line inside each, a framed yellow stretch label on the profile, and
 * Plot and End buttons at the top right. placeControls runs after every load, resize, picture
 * change and cell-area change, so the boxes always match the window and the buttons stay in front.
 * ShowPicture leaves one box visible at a time. End and Escape hide every read-out, the stretch
 * label and the window itself.
 */
#include "views/ui/big_window.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "common/units.h"
#include "platform/char_measure.h"
#include "platform/picture_box.h"
#include "views/big_readout.h"

namespace {

PictureBox* pictureBox(QWidget* parent, const char* name) {
    auto* box = new PictureBox(parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* readOut(QWidget* parent, const char* name) {
    auto* text = new QLineEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    // Read-outs start hidden and appear only through ShowReadout.
    text->hide();
    return text;
}

}  // namespace

// Qt::Window makes this a separate top-level window even when it has a parent.
BigWindow::BigWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Big");
    setWindowTitle("Big Plot");
    c.Plan = pictureBox(this, "Plan");
    c.Profile = pictureBox(this, "Profile");
    c.Chart = pictureBox(this, "Chart");
    c.Roadname_Text = readOut(c.Plan, "Roadname_Text");
    c.Roadname_Text1 = readOut(c.Profile, "Roadname_Text1");
    c.Chart_Text = readOut(c.Chart, "Chart_Text");
    c.Stretch_Text = new QLabel(c.Profile);
    c.Stretch_Text->setObjectName("Stretch_Text");
    c.Stretch_Text->setFrameShape(QFrame::Box);
    c.Stretch_Text->setMargin(4);
    c.Stretch_Text->setAutoFillBackground(true);
    c.Stretch_Text->setStyleSheet("background-color: rgb(255, 255, 192);");  // the prompt lines' yellow
    c.Stretch_Text->hide();
    c.Plot_button = new QPushButton("Plot", this);
    c.Plot_button->setObjectName("Plot_button");
    c.End_button = new QPushButton("End", this);
    c.End_button->setObjectName("End_button");
    connect(c.End_button, &QPushButton::clicked, this, &BigWindow::End_button_Click);
}

void BigWindow::Load() {
    // Without a primary screen the geometry stays as it was.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    c.Roadname_Text->hide();
    c.Roadname_Text1->hide();
    c.Chart_Text->hide();
    placeControls();
}

void BigWindow::ShowPicture(PictureBox* box) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    placeControls();
    // Hiding the other boxes matters because all three share the same full-window geometry.
    for (PictureBox* other : {c.Plan, c.Profile, c.Chart})
        if (other != box) other->hide();
    box->show();
    show();
    raise();
    activateWindow();
}

int BigWindow::ReadoutWidth() const {
    // The widest read-out of either units, plus the frame: the box fits whichever the rider chose.
    const QFontMetrics metrics(c.Roadname_Text->font());
    int widest = 0;
    for (UnitSystem units : {UnitSystem::Imperial, UnitSystem::Metric})
        widest =
            std::max(widest, metrics.horizontalAdvance(QString::fromStdString(WidestReadoutText(units))));
    // Measuring both unit systems keeps the width fixed when the rider switches units. One average
    // character on each side leaves room for the frame.
    return widest + 2 * metrics.averageCharWidth();
}

void BigWindow::ShowReadout(QLineEdit* readout, const QString& text, QPoint at) {
    readout->setText(text);
    // Every read-out gets the same width whatever its text, and its height comes from the line
    // edit's own size hint.
    readout->setGeometry(at.x(), at.y(), ReadoutWidth(), readout->sizeHint().height());
    // The cursor is put at the start so that a text wider than the box shows its beginning.
    readout->setCursorPosition(0);
    readout->show();
    readout->raise();
}

void BigWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape is consumed here and not passed on to QWidget.
        End_button_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BigWindow::End_button_Click() {
    c.Stretch_Text->hide();
    c.Roadname_Text->hide();
    c.Roadname_Text1->hide();
    c.Chart_Text->hide();
    hide();
}

void BigWindow::SetCellArea(double widthTwips, double heightTwips) {
    // The twips are stored as given. The pixel size follows from this window's twips per pixel:
    // 11700 twips at 15 twips per pixel gives 780 pixels.
    scaleWidth_ = widthTwips;
    scaleHeight_ = heightTwips;
    resize(static_cast<int>(std::lround(widthTwips / TwipsPerPixelX(*this))),
           static_cast<int>(std::lround(heightTwips / TwipsPerPixelY(*this))));
    placeControls();
}

void BigWindow::resizeEvent(QResizeEvent*) {
    placeControls();
}

void BigWindow::placeControls() {
    // Each box covers the whole window, including the corner where the buttons sit.
    for (PictureBox* box : {c.Plan, c.Profile, c.Chart}) box->setGeometry(rect());
    const QSize button = c.End_button->sizeHint();
    // Both buttons take End's size hint. End sits flush at the right edge, and Plot one button
    // width to its left.
    c.End_button->setGeometry(width() - button.width(), 0, button.width(), button.height());
    c.Plot_button->setGeometry(width() - 2 * button.width(), 0, button.width(), button.height());
    // The buttons are raised after the boxes are placed, so they stay above whichever box is
    // shown.
    c.Plot_button->raise();
    c.End_button->raise();
}

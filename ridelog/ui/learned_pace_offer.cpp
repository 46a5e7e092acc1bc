#include "ridelog/ui/learned_pace_offer.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_host.h"

LearnedPaceOffer::LearnedPaceOffer(OptionHost& host) : QObject(host.HostWindow()), host_(host) {
    QGroupBox* frame = host.Controls().Predictions_frame;
    QWidget* parent = frame->parentWidget();
    label_ = new QLabel(parent);
    label_->setObjectName("Learned_Pace_label");
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setToolTip(
        "The pace class that best fits the riding times of your recent rides on stored routes "
        "(their descriptions name the route number), and the typical difference.");
    button_ = new QPushButton("Use", parent);
    button_->setObjectName("Learned_Pace_button");
    button_->setToolTip("Set the pace to the one your ride log shows");
    label_->hide();
    button_->hide();
    connect(button_, &QPushButton::clicked, this, &LearnedPaceOffer::use);
    // "Use" is only offered while the pace differs from the learned one.
    connect(host.Controls().Pace_scroll, &QScrollBar::valueChanged, this,
            [this](int pace) { button_->setEnabled(!fit_ || fit_->pace != pace); });
    frame->installEventFilter(this);
    host.HostWindow()->installEventFilter(this);
}

void LearnedPaceOffer::Refresh() {
    fit_ = LearnedPace(host_.session());
    if (fit_) label_->setText(QString::fromStdString(PaceFitText(*fit_)));
    button_->setEnabled(fit_ && fit_->pace != host_.Controls().Pace_scroll->value());
    place();
}

// Just below the panel, as wide as it, in the line the window keeps free there; hidden with the panel, or
// where a window too small for both has no room left below it.
void LearnedPaceOffer::place() {
    const QGroupBox* frame = host_.Controls().Predictions_frame;
    const QRect r = frame->geometry();
    const int height = button_->sizeHint().height();
    const int buttonWidth = button_->sizeHint().width();
    const int labelWidth = r.width() - buttonWidth - 8;
    const int labelHeight = std::max(height, label_->heightForWidth(labelWidth));
    const bool room = r.bottom() + 2 + labelHeight <= frame->parentWidget()->height();
    const bool shown = fit_ && frame->isVisible() && room;
    label_->setGeometry(r.left() + 4, r.bottom() + 2, labelWidth, labelHeight);
    button_->setGeometry(r.right() - buttonWidth, r.bottom() + 2, buttonWidth, height);
    label_->setVisible(shown);
    button_->setVisible(shown);
}

void LearnedPaceOffer::use() {
    if (fit_) host_.Controls().Pace_scroll->setValue(fit_->pace);
}

bool LearnedPaceOffer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            // The panel or the main window comes back (after a ride log, for one): the log may have changed.
            Refresh();
            break;
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            if (watched == host_.Controls().Predictions_frame) place();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

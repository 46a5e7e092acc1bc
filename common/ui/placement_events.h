#pragma once
#include <QEvent>

// Whether an event changes where a watched control stands or whether it shows: the buttons that ride
// beside the main window's own controls place themselves again on these.
inline bool ChangesPlacement(const QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            return true;
        default:
            return false;
    }
}

#pragma once
#include <QObject>

#include "routes/way_finder.h"

class OptionHost;
class QToolButton;
class QAction;

// "To here" in route creation: a button in Plot's place, which route creation leaves empty, shown
// beside Undo once the start crossroad is chosen. While it is down (or with Ctrl held) a click on the
// plan adds the way along the roads to the crossroad or landmark nearest the click. Its menu chooses
// how the way is found; the choice is kept in the settings.
class RouteToHereBar : public QObject {
    Q_OBJECT
  public:
    explicit RouteToHereBar(OptionHost& host);

    QToolButton* button() const { return button_; }
    // Whether a click on the plan now means "route to here".
    bool Wanted() const;
    WayPreference Preference() const;
    // Shown while the next crossroad is chosen; the mode is left up when hidden.
    void SetShown(bool shown);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void follow();
    void choose(WayPreference prefer);

    OptionHost& host_;
    QToolButton* button_;
    bool shown_ = false;
};

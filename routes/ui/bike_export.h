#pragma once
#include <QObject>

class OptionHost;
class QPushButton;

// "GPS..." beside Plot while a stored route is shown: saves the route for a bike computer as GPX or a
// TCX course (the file name's extension chooses; the TCX is timed at the prediction panel's pace). It
// stands in Undo's place, which the Show option leaves empty, and shows and hides with Plot.
class BikeExport : public QObject {
    Q_OBJECT
  public:
    explicit BikeExport(OptionHost& host);

    QPushButton* button() const { return button_; }
    // Asks for the file name and writes the shown route; false when nothing was written.
    bool SaveShownRoute();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void follow();

    OptionHost& host_;
    QPushButton* button_;
};

#pragma once
#include <QObject>
#include <optional>

#include "ridelog/learned_pace.h"

class OptionHost;
class QLabel;
class QPushButton;

// Under the prediction panel: the pace class the rider's ride log shows, with its typical error, and a
// "Use" button that sets the panel's pace to it. The log is read again whenever the panel or the main
// window is shown, so rides saved in the ride log count at once.
class LearnedPaceOffer : public QObject {
    Q_OBJECT
  public:
    explicit LearnedPaceOffer(OptionHost& host);

    // Reads the log again and shows the offer when there is one.
    void Refresh();
    const std::optional<PaceFit>& fit() const { return fit_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();
    void use();

    OptionHost& host_;
    QLabel* label_;
    QPushButton* button_;
    std::optional<PaceFit> fit_;
};

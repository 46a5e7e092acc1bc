#pragma once
#include <QObject>
#include <string>

class OptionHost;

// The prediction panel of the main window: distance and climbing boxes, the pace and riding-factor
// scroll bars and the four results. Every change of an input predicts again.
class PredictionPanel : public QObject {
    Q_OBJECT
  public:
    explicit PredictionPanel(OptionHost& host);

    // Predicts from the panel's inputs; without a distance the results keep what they show.
    void Run();
    // Shows the panel with a distance (miles) and climbing (feet) and predicts.
    void Show(const std::string& milesText, const std::string& climbingText);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void paceChanged(int pace);
    void ridingFactorChanged(int position);

    OptionHost& host_;
};

#pragma once
#include <QObject>
#include <string>

#include "common/units.h"

class OptionHost;

// The prediction panel of the main window: distance and climbing boxes, the pace and riding-factor
// scroll bars and the four results. Every change of an input predicts again.
class PredictionPanel : public QObject {
    Q_OBJECT
  public:
    explicit PredictionPanel(OptionHost& host);

    // Predicts from the panel's inputs; without a distance the results keep what they show.
    void Run();
    // Shows the panel with a stored distance (miles) and climbing (feet), in the units the rider reads,
    // and predicts.
    void Show(const std::string& milesText, const std::string& climbingText);
    // The rider chose other units: the boxes show their figures in them (a box the rider left as it
    // was filled keeps its stored figure exactly) and the results follow.
    void UnitsChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void paceChanged(int pace);
    void ridingFactorChanged(int position);
    void fill(double miles, double feet);

    OptionHost& host_;
    // What the boxes were filled with, and in which units.
    UnitSystem units_ = UnitSystem::Imperial;
    std::string filledMilesText_;
    std::string filledClimbingText_;
    double filledMiles_ = 0;
    double filledFeet_ = 0;
};

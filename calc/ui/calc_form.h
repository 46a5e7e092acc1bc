#pragma once
#include <QObject>
#include <QSize>
#include <optional>
#include <string>

#include "calc/calc_state.h"

class CalcWindow;
class OptionHost;
class Printers;
class QLineEdit;
struct CalcControls;
struct Session;

// The calculations window's behaviour: it keeps the window's controls and the session's calculator
// state in step, and uses the running option's step as its own state while it is shown.
class CalcForm : public QObject {
  public:
    CalcForm(OptionHost& host, Printers& printers);

    // Once, at the program's start-up (the main window holds the option at 12 meanwhile).
    void Load();
    // "Calculations" > "Routewright Calculations".
    void Open();
    // "End this Option".
    void EndOption();

    CalcWindow& window() { return *window_; }
    CalcState& state();

    // The handlers, public for the window tests.
    void Calculations(int k);
    void Factors();
    void Gears();
    void BikeSelected(int index);
    void OpenBikeEditor();
    void ShowEditorSlot();
    void SaveBike();
    void CancelBike();
    void CharacterSize(int size);
    // Redraws both small charts (the marker only where a chart's flag allows) while the option runs.
    void LoadCharts();
    // Chart 1 or 2 large in the Big window.
    void BigChart(int chart);
    // The Big window's Plot button for a calculation chart.
    void PrintChart();
    // "Plot this Window": the window's picture on the chosen printer.
    void PlotThisWindow();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Session& s();
    CalcControls& c();
    int step() const;
    void setStep(int step);
    void connectControls();
    void connectEditor();
    void connectCharts();
    void onOption();
    void onCheck(int group, int index);
    void onScroll();
    void onTypedKey(int k, int key);
    void showValues();
    // The captions in the rider's units; on a change of units the boxes and charts follow.
    void showCaptions();
    void followUnits();
    void showSigns();
    void showFriction();
    void showGears();
    void showBikeList(int select);
    void showCalculator(bool visible);
    void readFriction();
    void layOut();
    void placeControls(QSize inner);
    void fonts();
    void report(const std::string& procedure, int number, const std::string& text);

    OptionHost& host_;
    Printers& printers_;
    CalcWindow* window_;    // owned by the main window, as this form is
    double w_ = 0, h_ = 0;  // character cell in pixels
    float size1_ = 0, size2_ = 0;
    size_t charSize_ = 1;                           // the size the menu ticks
    UnitSystem shownUnits_ = UnitSystem::Imperial;  // those the boxes and charts were last shown in
};

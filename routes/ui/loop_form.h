#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "common/units.h"
#include "routes/loop_finder.h"

class OptionHost;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RouteBuild;

// "Suggest a Loop": a start (a start location or a crossroad ROAD:ID), a distance and, if wanted, the
// climbing; Find proposes up to three loops, shown one after another on the plan and profile with their
// figures. Keep opens the one shown in route creation to change and save; Cancel drops them. The main
// window waits while it is open: its plan shows the proposals.
class Loop_Form : public QDialog {
    Q_OBJECT
  public:
    Loop_Form(OptionHost& host, RouteBuild& build);

    QComboBox* Start_combo = nullptr;
    QLabel* Miles_label = nullptr;  // "Miles" / "Distance (km)"
    QLineEdit* Miles_text = nullptr;
    QLabel* Feet_label = nullptr;  // "Climbing (ft)" / "Climbing (m)"
    QLineEdit* Feet_text = nullptr;
    QPushButton* Find_button = nullptr;
    QLabel* Figures_label = nullptr;
    QPushButton* Previous_button = nullptr;
    QPushButton* Next_button = nullptr;
    QPushButton* Keep_button = nullptr;
    QPushButton* Cancel_button = nullptr;

    // The menu command: the start locations offered afresh, what was typed last kept.
    void Open();
    void Find_button_Click();
    void Next_button_Click();
    void Previous_button_Click();
    void Keep_button_Click();

  protected:
    void reject() override;  // Cancel, Escape and the close box drop the proposals

  private:
    // A box's figure as last converted into it, and the stored value behind it.
    struct Filled {
        double stored = 0;
        std::string shown;
    };
    bool storedIn(const QLineEdit* field, const Filled& filled, Measure measure, double most, double blank,
                  double& out) const;
    void convertBox(QLineEdit* field, Filled& filled, Measure measure, UnitSystem units);
    void showUnits();
    void placeBesideThePictures();
    void problem(const std::string& text);
    void showProposal();
    void showButtons();

    OptionHost& host_;
    RouteBuild& build_;
    std::vector<LoopProposal> loops_;
    std::string startText_;                       // the start as the rider named it, for the title
    int shown_ = -1;                              // index into loops_, -1 while none is shown
    UnitSystem boxUnits_ = UnitSystem::Imperial;  // the units the boxes are typed in
    Filled milesBox_;
    Filled feetBox_;
};

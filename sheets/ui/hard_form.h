#pragma once
#include <QDialog>
#include <functional>
#include <string>

#include "sheets/listing_read.h"

class Printers;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct Platform;
struct Session;

// "Plotting RouteSheet": chooses the sheet type, the printer and the copies and, for the listing
// sheet, the listing file the rider edits before printing; "Make Plot Now" prints the shown route.
class Hard_Form : public QDialog {
    Q_OBJECT
  public:
    // `title` gives the text of the main window's title box, the listing's first line.
    Hard_Form(Session& session, Platform& platform, Printers& printers, std::function<std::string()> title,
              QWidget* parent = nullptr);

    QGroupBox* Hard_Frame1 = nullptr;
    QRadioButton* Hard_Type_Option[2] = {};
    QComboBox* Printer_List = nullptr;
    QLabel* Copies_label = nullptr;
    QLineEdit* Copies_text = nullptr;
    QLineEdit* Listname_Text = nullptr;
    QGroupBox* Hard_Frame2 = nullptr;
    QRadioButton* List_Age_Option[2] = {};
    QGroupBox* Hard_Frame3 = nullptr;
    QRadioButton* List_Edit_Option[2] = {};
    QPushButton* List_Browse_button = nullptr;
    QPushButton* List_Edit_Button = nullptr;
    QPushButton* Hard_Plot_Button = nullptr;
    QPushButton* Hard_Cancel_Button = nullptr;

    // Start-up: the plan sheet chosen, the listing controls hidden, one copy, the printers listed.
    void Load();
    // Chooses the plan sheet and shows the window modally.
    void ShowForRoute();

    void Hard_Type_Click(int index);
    void List_Age_Click(int index);
    void List_Edit_Click(int index);
    void Browse_Click();
    void Edit_File_Now_Click();
    void Make_Plot_Now_Click();
    void Cancel_Click();
    // The listing file named in Listname_Text exists and has something in it.
    bool ExistenceTest();

  private:
    void buildControls();
    void showListingControls(bool show);
    void setExists(bool exists);
    void setChecked(QRadioButton* button);
    void finish();
    bool printListingSheet();
    bool printSheet(bool listingSheet, const ListingText* listing);

    Session& session_;
    Platform& platform_;
    Printers& printers_;
    std::function<std::string()> title_;
};

#pragma once
#include <QPoint>
#include <QString>
#include <QWidget>

class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls of the Big window, by their names, for the code that draws into it.
struct BigControls {
    PictureBox* Plan = nullptr;
    PictureBox* Profile = nullptr;
    PictureBox* Chart = nullptr;
    QLineEdit* Roadname_Text = nullptr;   // read-out inside Plan
    QLineEdit* Roadname_Text1 = nullptr;  // read-out inside Profile
    QLineEdit* Chart_Text = nullptr;      // read-out inside Chart
    QLabel* Stretch_Text = nullptr;       // figures of the stretch marked on Profile
    QPushButton* Plot_button = nullptr;
    QPushButton* End_button = nullptr;
};

// "Big Plot": one picture (plan, profile or a chart) over the whole window. Its three picture boxes
// fill the inner area, one shown at a time; End and Plot stand at the top right, in front.
class BigWindow : public QWidget {
    Q_OBJECT
  public:
    explicit BigWindow(QWidget* parent = nullptr);

    BigControls c;

    // The window's load: the screen's top left corner and full size, read-outs hidden.
    void Load();
    // Sizes the inner area to the given extent in twips (78 x 27 character cells) and takes it as the
    // drawing scale.
    void SetCellArea(double widthTwips, double heightTwips);
    double ScaleWidth() const { return scaleWidth_; }  // twips
    double ScaleHeight() const { return scaleHeight_; }

    // Places the window at the screen's top left with the screen's size, shows it in front and `box`
    // as its one picture (the other two hidden), sized to the window so that it can be drawn.
    void ShowPicture(PictureBox* box);
    // A read-out text box (Roadname_Text or Roadname_Text1) with `text`, its top-left corner at `at`
    // (pixels inside its picture), in front.
    void ShowReadout(QLineEdit* readout, const QString& text, QPoint at);
    // Width of a read-out box in pixels: wide enough for the longest distance and climbing.
    int ReadoutWidth() const;
    // End: the read-outs and the window are hidden.
    void End_button_Click();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // Escape ends the window as End does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void placeControls();
    double scaleWidth_ = 0;
    double scaleHeight_ = 0;
};

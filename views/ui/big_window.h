#pragma once
#include <QWidget>

class PictureBox;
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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();
    double scaleWidth_ = 0;
    double scaleHeight_ = 0;
};

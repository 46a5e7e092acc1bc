#include "views/ui/big_stretch.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "common/session.h"
#include "common/ui/option_hooks.h"
#include "common/ui/option_host.h"
#include "platform/char_measure.h"
#include "platform/image_canvas.h"
#include "platform/picture_box.h"
#include "views/draw/stretch_mark.h"
#include "views/draw/view_pictures.h"
#include "views/stretch_stats.h"
#include "views/ui/big_window.h"

namespace {

// A press that moves less than this many pixels is a press for the read-out, not a drag.
constexpr int kDragPixels = 4;

struct StretchDrag {
    bool pressed = false;
    bool dragging = false;
    QPoint from;
    QImage clean;  // the profile without the mark
};

constexpr int kGap = 8;

// Escape anywhere in the window, whichever of its controls has the focus: the buttons let the key
// pass on to the window. The key is taken only when the action had something to do; otherwise it
// goes on to the window, which closes.
class EscapeKey : public QObject {
  public:
    EscapeKey(QObject* parent, std::function<bool()> action) : QObject(parent), action_(std::move(action)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return action_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<bool()> action_;
};

// The figures stand at the top beside the stretch, right of it where they fit, so they never hide it.
int LabelLeft(const PictureBox& box, int labelWidth, int x1, int x2) {
    const int right = std::max(x1, x2) + kGap;
    if (right + labelWidth <= box.width()) return right;
    return std::max(0, std::min(x1, x2) - kGap - labelWidth);
}

double MilesAt(const PictureBox& box, const ViewState& v, int pixelX) {
    const AxisPair pair = BigProfilePair(v);
    if (pair.xs == 0) return 0;
    return (pixelX * TwipsPerPixelX(box) + pair.xo) / pair.xs;
}

QString StretchText(OptionHost& host, const StretchStats& stretch) {
    const auto& timeOf = host.Hooks().Stretch_Time;
    const std::string time = timeOf ? timeOf(stretch.miles, stretch.climbFeet) : std::string();
    QStringList lines;
    for (const std::string& line : StretchLines(stretch, time, host.session().settings.Units))
        lines << QString::fromStdString(line);
    return lines.join('\n');
}

// Takes the mark off; false when there was none.
bool Clear(BigWindow& big, StretchDrag& drag) {
    if (!big.c.Stretch_Text->isVisibleTo(big.c.Profile)) return false;
    big.c.Stretch_Text->hide();
    if (drag.clean.size() == big.c.Profile->image().size()) big.c.Profile->image() = drag.clean;
    big.c.Profile->update();
    return true;
}

void Mark(OptionHost& host, StretchDrag& drag, QPoint to) {
    Session& s = host.session();
    BigWindow& big = *host.Big();
    PictureBox& box = *big.c.Profile;
    const auto stretch = StretchStatistics(s.WorkingTrack(), MilesAt(box, s.views, drag.from.x()),
                                           MilesAt(box, s.views, to.x()));
    box.image() = drag.clean;
    if (stretch) {
        ImageCanvas canvas(box.image(), box.logicalDpiX());
        const ViewFont font = BigViewFont(s.settings);
        canvas.SetFont(font.family, font.pointSize, font.bold);
        DrawStretchMark(canvas, MeasureBox(canvas), s.WorkingTrack(), s.views, *stretch, s.settings.Units);
        big.c.Stretch_Text->setText(StretchText(host, *stretch));
        big.c.Stretch_Text->adjustSize();
        big.c.Stretch_Text->move(LabelLeft(box, big.c.Stretch_Text->width(), drag.from.x(), to.x()), kGap);
        big.c.Stretch_Text->show();
        big.c.Stretch_Text->raise();
    } else {
        big.c.Stretch_Text->hide();
    }
    box.update();
}

}  // namespace

void AttachBigStretch(OptionHost& host) {
    BigWindow& big = *host.Big();
    PictureBox* box = big.c.Profile;
    auto drag = std::make_shared<StretchDrag>();
    QObject::connect(box, &PictureBox::mousePressed, box, [&host, drag](QPoint at, Qt::MouseButton button) {
        if (button != Qt::LeftButton) return;
        BigWindow& w = *host.Big();
        Clear(w, *drag);
        drag->pressed = true;
        drag->dragging = false;
        drag->from = at;
        drag->clean = w.c.Profile->image().copy();
    });
    QObject::connect(box, &PictureBox::mouseMoved, box, [&host, drag](QPoint at, Qt::MouseButtons buttons) {
        if (!drag->pressed || !(buttons & Qt::LeftButton)) return;
        if (!drag->dragging && std::abs(at.x() - drag->from.x()) < kDragPixels) return;
        drag->dragging = true;
        host.Big()->c.Roadname_Text1->hide();  // the read-out of the press gives way to the stretch
        Mark(host, *drag, at);
    });
    QObject::connect(box, &PictureBox::mouseReleased, box, [drag](QPoint, Qt::MouseButton button) {
        if (button == Qt::LeftButton) drag->pressed = drag->dragging = false;
    });
    big.installEventFilter(new EscapeKey(&big, [&host, drag] { return Clear(*host.Big(), *drag); }));
}

#include "views/ui/map_view.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/path_resolve.h"
#include "common/platform_api.h"
#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_hooks.h"
#include "common/ui/option_host.h"
#include "platform/picture_box.h"
#include "views/map_grid.h"
#include "views/map_regions.h"
#include "views/map_tiles.h"
#include "views/map_travel.h"
#include "views/ui/map_tile_draw.h"

namespace {

constexpr int kTravelRepeatMs = 70;

const char* const kTravelIcons[] = {"arw21nw.ico", "arw21up.ico", "arw21ne.ico", "arw21lt.ico", "arw21.ico",
                                    "arw21rt.ico", "arw21sw.ico", "arw21dn.ico", "arw21se.ico"};
const char* const kMoveIcons[] = {"moveopen.ico", "movegrab.ico"};

int px(double v) {
    return static_cast<int>(std::lround(v));
}

template <typename T>
T* named(QWidget* parent, const QString& name) {
    T* w = new T(parent);
    w->setObjectName(name);
    w->hide();
    return w;
}

}  // namespace

MapView::MapView(OptionHost& host) : QObject(host.HostWindow()), host_(host) {
    MainControls& c = host.Controls();
    travelRepeat_ = new QTimer(this);
    travelRepeat_->setObjectName("travelRepeat");
    travelRepeat_->setInterval(kTravelRepeatMs);
    connect(travelRepeat_, &QTimer::timeout, this, [this] { travelTick(); });
    c.Plan->installEventFilter(this);
    c.MapBox->installEventFilter(this);
    for (int level = 1; level <= kMapLevels; ++level) c.Zoom_List->addItem(QString("Level %1").arg(level));
    c.Zoom_List->hide();
    connect(c.Zoom_List, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (host_.session().Opt_Step < 0) return;
        ChooseLevel(host_.Controls().Zoom_List->row(item) + 1);
    });
    OptionHooks& hooks = host.Hooks();
    hooks.TOPO_Load = [this] { Load(); };
    hooks.Show_Map = [this] { Show(); };
    hooks.Map_Roads_Changed = [this] { RedrawRoads(); };
}

// --- start-up ----------------------------------------------------------------------------------------

void MapView::createBoxes() {
    MainControls& c = host_.Controls();
    c.MapBox->setFrameShape(QFrame::NoFrame);
    for (int s = static_cast<int>(c.Pbox.size()); s < kMapSlots; ++s)
        c.Pbox.push_back(named<PictureBox>(c.MapBox, QString("Pbox%1").arg(s)));
    for (int s = static_cast<int>(c.Tbox.size()); s < kMapSlots; ++s)
        c.Tbox.push_back(named<PictureBox>(c.Plan1, QString("Tbox%1").arg(s)));
    for (int r = static_cast<int>(c.Level1.size()); r <= kRegionCount; ++r)
        c.Level1.push_back(named<PictureBox>(c.Plan1, QString("Level1%1").arg(r)));
    for (int k = static_cast<int>(c.Travel_Icon.size()); k <= 9; ++k)
        c.Travel_Icon.push_back(named<QLabel>(c.Plan1, QString("Travel_Icon%1").arg(k)));
    for (int k = static_cast<int>(c.Move_Icon.size()); k <= 2; ++k)
        c.Move_Icon.push_back(named<QLabel>(c.Plan1, QString("Move_Icon%1").arg(k)));
    for (int s = 0; s < kMapSlots; ++s) {
        PictureBox* box = c.Pbox[static_cast<size_t>(s)];
        box->setMouseTracking(true);
        connect(box, &PictureBox::mousePressed, this,
                [this, s](QPoint at, Qt::MouseButton b) { TilePressed(s, at, b); });
        connect(box, &PictureBox::mouseMoved, this,
                [this, s](QPoint at, Qt::MouseButtons b) { TileMoved(s, at, b); });
        connect(box, &PictureBox::mouseReleased, this,
                [this, s](QPoint at, Qt::MouseButton b) { TileReleased(s, at, b); });
    }
}

// The travel arrows as cursors, their hot spot in the middle; a missing picture leaves the arrow cursor
// of the desktop, so the map still travels.
void MapView::loadCursors() {
    MainControls& c = host_.Controls();
    const std::string& home = host_.session().home;
    travelCursor_.assign(10, QCursor(Qt::ArrowCursor));
    for (int k = 1; k <= 9; ++k) {
        const QImage icon = ReadIconPicture(home + kTravelIcons[k - 1]);
        if (icon.isNull()) continue;
        const QPixmap pixmap = QPixmap::fromImage(icon);
        c.Travel_Icon[static_cast<size_t>(k)]->setPixmap(pixmap);
        travelCursor_[static_cast<size_t>(k)] = QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
    }
    for (int k = 1; k <= 2; ++k) {
        const QImage icon = ReadIconPicture(home + kMoveIcons[k - 1]);
        if (!icon.isNull()) c.Move_Icon[static_cast<size_t>(k)]->setPixmap(QPixmap::fromImage(icon));
    }
    const QImage zoom = ReadIconPicture(home + "zoom.ico"), centre = ReadIconPicture(home + "center.ico");
    if (!zoom.isNull()) c.Zoom_icon->setPixmap(QPixmap::fromImage(zoom));
    if (!centre.isNull()) c.Center_Icon->setPixmap(QPixmap::fromImage(centre));
}

void MapView::Load() {
    Session& s = host_.session();
    MapState& m = s.map;
    MainControls& c = host_.Controls();
    createBoxes();
    loadCursors();
    std::string dir = s.DataPath("");
    if (!dir.empty() && dir.back() != '/') dir += '/';
    pics_.SetDataDir(dir);
    BuildRegionTable(m);
    pics_.LoadRegionPictures(m.Region, s.home);
    for (int r = 1; r <= kRegionCount; ++r) {
        pics_.ShowRegion(0, r);
        c.Level1[static_cast<size_t>(r)]->image() = pics_.Tile(0).isNull() ? QImage() : pics_.Tile(0);
    }
    m.Plan_Width = c.Plan->width();
    m.Plan_Height = c.Plan->height();
    Region_Overview(m, s.views, pics_);
    baseW_[1] = m.Level_Width[1], baseH_[1] = m.Level_Height[1];
    loaded_ = baseW_[1] > 0 && baseH_[1] > 0;
    if (!loaded_) {
        c.MapBox->hide();  // no overview pictures: the plan stays as it is without a map
        return;
    }
    loadRegion(1);
    // The overview, centred on the region in use, with the boxes sized to the plan.
    fitToPlan();
    const MapRegion& r = m.Region[static_cast<size_t>(std::clamp(m.Cur_Region, 1, kRegionCount) - 1)];
    m.Map_X = (r.Xmax + r.Xmin) / 2, m.Map_Y = (r.Ymax + r.Ymin) / 2;
    Center_Map(m, s.views, pics_);
    place();
}

// Opens region `row` at level 1. A region whose tiles are not installed brings the "Map Test" message
// naming the missing folder; Retry tries once more, Cancel keeps the map as it was.
bool MapView::loadRegion(int row) {
    Session& s = host_.session();
    MapState& m = s.map;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int old = m.Cur_Region;
        m.Cur_Region = row;
        if (Region_Load(m, s.views, pics_)) {
            if (old != row) m.Prev_Region = old;
            for (int level = 1; level <= kMapLevels; ++level)
                baseW_[level] = m.Level_Width[level], baseH_[level] = m.Level_Height[level];
            return true;
        }
        m.Cur_Region = old;
        if (attempt == 1 || !askRetry(row)) return false;
    }
    return false;
}

bool MapView::askRetry(int row) {
    Session& s = host_.session();
    if (row < 1 || row > static_cast<int>(s.map.Region.size())) return false;
    const MapRegion& r = s.map.Region[static_cast<size_t>(row - 1)];
    std::string folder = RegionDirectory(r);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    const std::string path = NormalPath(s.DataPath("") + folder);
    // The folder may be there with the region's own picture or a tile missing from it.
    const std::string what = PathTaken(ResolvePath(path)) ? " lacks the region's pictures." : " is missing.";
    std::string text = "The map of " + r.Name + " is not installed." + "\n" + "Its folder " + path + what +
                       "\n" + "Click Retry when ready.";
    // A picture that is there but does not read is damaged, not missing: installing again is no answer.
    MapState probe = s.map;
    probe.Cur_Region = row;
    if (SelectRegion(probe)) {
        std::string picture = RegionPictureName(probe);
        std::replace(picture.begin(), picture.end(), '\\', '/');
        const std::string file = NormalPath(ResolvePath(s.DataPath("") + picture));
        if (FileExists(file))
            text = "The map picture " + file + " of " + r.Name +
                   " is damaged: it is not a picture the program can read.\n" +
                   "Replace it (copy it again from the region's map), then click Retry.";
    }
    return host_.platform().dialogs.Message(text, MsgButtons::RetryCancel, MsgIcon::Exclamation,
                                            "Map Test") == MsgAnswer::Retry;
}

void MapView::Show() {
    if (!loaded_) return;
    MainControls& c = host_.Controls();
    c.MapBox->show();
    c.MapBox->raise();
    c.PopUp->raise();
    c.Zoom_List->raise();
}

// --- size and placing ----------------------------------------------------------------------------

// Tiles are shown larger than their pictures where the plan is larger than the grid: three columns and
// two rows must cover the plan for travel to keep it covered, and the overview covers the plan.
void MapView::fitToPlan() {
    MapState& m = host_.session().map;
    MainControls& c = host_.Controls();
    m.Plan_Width = std::max(1, c.Plan->width());
    m.Plan_Height = std::max(1, c.Plan->height());
    if (baseW_[1] > 0 && baseH_[1] > 0) {
        const double f = std::max({1.0, m.Plan_Width / (4 * baseW_[1]), m.Plan_Height / (3 * baseH_[1])});
        m.Level_Width[1] = std::ceil(baseW_[1] * f), m.Level_Height[1] = std::ceil(baseH_[1] * f);
    }
    for (int level = 2; level <= kMapLevels; ++level) {
        if (baseW_[level] <= 0 || baseH_[level] <= 0) continue;
        const double f =
            std::max({1.0, m.Plan_Width / (3 * baseW_[level]), m.Plan_Height / (2 * baseH_[level])});
        m.Level_Width[level] = std::ceil(baseW_[level] * f),
        m.Level_Height[level] = std::ceil(baseH_[level] * f);
    }
    m.Last_Level = 0;  // the boxes are sized anew at the next centring
    pics_.MarkAllStale();
}

// The point at the plan's centre stays there.
void MapView::recentre() {
    Session& s = host_.session();
    MapState& m = s.map;
    const ViewState& v = s.views;
    if (v.Plan_Xmax != v.Plan_Xmin && v.Plan_Ymax != v.Plan_Ymin) {
        m.Map_X = (v.Plan_Xmax + v.Plan_Xmin) / 2;
        m.Map_Y = (v.Plan_Ymax + v.Plan_Ymin) / 2;
    }
    const float x = m.Map_X, y = m.Map_Y;
    Center_Map(m, s.views, pics_);
    m.Map_X = x, m.Map_Y = y;
}

void MapView::place() {
    Session& session = host_.session();
    MapState& m = session.map;
    MainControls& c = host_.Controls();
    if (m.Map_Level == 1 && m.Last_Level == 1) {
        // The overview centred on a region near its edge would leave part of the plan bare, showing the
        // plan's own drawing at another scale beside the map: the frame is kept over the whole plan.
        // Its top stays at the plan's top: each region's name stands at the top of its picture, so a
        // grid taller than the plan loses the foot of its bottom row, never its top row's names.
        const double left = std::clamp(m.Box_Left, std::min(0.0, m.Plan_Width - m.Box_Width), 0.0);
        const double top = 0;
        if (left != m.Box_Left || top != m.Box_Top) {
            m.Box_Left = left, m.Box_Top = top;
            Get_Plan_Limits(m, session.views);
        }
    }
    c.MapBox->setGeometry(px(m.Box_Left), px(m.Box_Top), std::max(1, px(m.Box_Width)),
                          std::max(1, px(m.Box_Height)));
    for (int s = 0; s < kMapSlots; ++s) {
        PictureBox* box = c.Pbox[static_cast<size_t>(s)];
        const MapSlotBox& b = m.Slot[static_cast<size_t>(s)];
        const QRect rect(px(b.Left), px(b.Top), std::max(1, px(b.Width)), std::max(1, px(b.Height)));
        if (box->geometry() != rect) box->setGeometry(rect);
        if (pics_.Stale(s) || pics_.Shown(s).size() != rect.size()) drawTile(s);
        box->image() = pics_.Shown(s);
        box->show();
        box->update();
    }
}

void MapView::drawTile(int s) {
    const MapState& m = host_.session().map;
    const MapSlotBox& b = m.Slot[static_cast<size_t>(s)];
    pics_.Shown(s) = ComposeTile(pics_.Tile(s), QSize(px(b.Width), px(b.Height)), host_.session(),
                                 m.Tile[static_cast<size_t>(s)], transform_[static_cast<size_t>(s)],
                                 host_.Controls().Plan->logicalDpiX(), host_.session().Opt == kOptCreate);
    pics_.Drawn(s);
}

void MapView::RedrawRoads() {
    if (!loaded_) return;
    pics_.MarkAllStale();
    place();
}

// --- levels --------------------------------------------------------------------------------------

void MapView::ChooseLevel(int level) {
    Session& s = host_.session();
    MapState& m = s.map;
    MainControls& c = host_.Controls();
    c.Zoom_List->hide();
    if (!loaded_ || level < 1 || level > kMapLevels) return;
    if (m.Level_Width[level] <= 0) return;  // no region with tiles is loaded
    const float x = m.Map_X, y = m.Map_Y;
    m.Last_Level = m.Map_Level;
    m.Map_Level = level;
    const int before = m.Cur_Region;
    CenterResult result = Center_Map(m, s.views, pics_);
    if (result.kind == CenterResult::RegionMissing && askRetry(result.region)) {
        m.Map_X = x, m.Map_Y = y;
        m.Last_Level = 1;
        m.Map_Level = level;
        result = Center_Map(m, s.views, pics_);
    }
    if (m.Cur_Region != before) {
        // Another region opened at level 1 with its pictures' own sizes: size them to the plan again.
        for (int l = 1; l <= kMapLevels; ++l) baseW_[l] = m.Level_Width[l], baseH_[l] = m.Level_Height[l];
        fitToPlan();
        recentre();
    }
    pics_.MarkAllStale();
    place();
}

void MapView::openZoomList(int slot, QPoint at) {
    Session& s = host_.session();
    MainControls& c = host_.Controls();
    const QPoint p = inPlan(slot, at);
    c.PopUp->hide();  // the road name would cover the list
    QListWidget* list = c.Zoom_List;
    const int rowH = std::max(1, list->sizeHintForRow(0));
    list->resize(list->sizeHintForColumn(0) + 4 * list->frameWidth() + 8,
                 rowH * kMapLevels + 2 * list->frameWidth());
    const int left = std::max(0, std::min(p.x(), c.Plan->width() - list->width()));
    const int top = std::max(0, std::min(p.y(), c.Plan->height() - list->height()));
    list->move(left, top);
    const int step = s.Opt_Step;
    s.Opt_Step = -1;  // the selection made here is no click
    {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(s.map.Map_Level - 1);
    }
    s.Opt_Step = step;
    list->show();
    list->raise();
}

// --- mouse ----------------------------------------------------------------------------------------

QPoint MapView::inPlan(int slot, QPoint at) const {
    const MapState& m = host_.session().map;
    const MapSlotBox& b = m.Slot[static_cast<size_t>(std::clamp(slot, 0, kMapSlots - 1))];
    return QPoint(px(at.x() + b.Left + m.Box_Left), px(at.y() + b.Top + m.Box_Top));
}

void MapView::TilePressed(int slot, QPoint at, Qt::MouseButton button) {
    Session& s = host_.session();
    MapState& m = s.map;
    if (!loaded_) return;
    m.Mouse_Tile = slot;
    Get_Coord(m, at.x(), at.y());
    if (s.settings.Topomaps == 1 && button == Qt::RightButton) {
        openZoomList(slot, at);
        return;
    }
    stopTravelling();
    if (button != Qt::LeftButton) return;
    if (m.Travel_Armed == 1)
        keepTravelling(slot, at, travel(slot, at, static_cast<int>(TravelOpt::Press)));
    else
        passToBuild(slot, at, true);
}

void MapView::TileMoved(int slot, QPoint at, Qt::MouseButtons buttons) {
    MapState& m = host_.session().map;
    if (!loaded_) return;
    m.Mouse_Tile = slot;
    if (buttons != Qt::RightButton) host_.Controls().Zoom_List->hide();
    Get_Coord(m, at.x(), at.y());
    PictureBox* box = host_.Controls().Pbox[static_cast<size_t>(slot)];
    if (buttons != Qt::LeftButton) {
        const int zone = Check_For_Travel(m, slot, at.x(), at.y());
        box->setCursor(m.Travel_Armed == 1 ? travelCursor_[static_cast<size_t>(zone)]
                                           : QCursor(Qt::ArrowCursor));
    }
    if (buttons != Qt::LeftButton) stopTravelling();
    if (m.Travel_Armed == 1 && buttons == Qt::LeftButton)
        keepTravelling(slot, at, travel(slot, at, static_cast<int>(TravelOpt::Drag)));
    else if (m.Travel_Armed == 1)
        travel(slot, at, static_cast<int>(TravelOpt::Hover));
    else if (buttons == Qt::NoButton)
        passToBuild(slot, at, false);
}

void MapView::TileReleased(int slot, QPoint at, Qt::MouseButton button) {
    MapState& m = host_.session().map;
    if (!loaded_) return;
    if (button == Qt::LeftButton) stopTravelling();
    if (m.Travel_Armed == 1 && button == Qt::LeftButton)
        travel(slot, at, static_cast<int>(TravelOpt::Release));
    host_.Controls().PopUp->hide();
}

// Whether the frame moved: at a travel limit a step leaves it where it was.
bool MapView::travel(int slot, QPoint at, int opt) {
    Session& s = host_.session();
    const double left = s.map.Box_Left, top = s.map.Box_Top;
    const int level = s.map.Map_Level;
    s.map.Travel_Step = baseW_[level] > 0 ? s.map.Level_Width[level] / baseW_[level] : 1;
    const TravelStep step = Travel(s.map, s.views, pics_, slot, at.x(), at.y(), static_cast<TravelOpt>(opt));
    if (step.arrow >= 1 && step.arrow <= 9)
        host_.Controls().Pbox[static_cast<size_t>(slot)]->setCursor(
            travelCursor_[static_cast<size_t>(step.arrow)]);
    if (step.moved || step.redrawRoads) place();
    return s.map.Box_Left != left || s.map.Box_Top != top;
}

// After a press or drag step: a button held still in a travel zone goes on travelling the same way.
void MapView::keepTravelling(int slot, QPoint at, bool moved) {
    const Session& s = host_.session();
    const int zone = TravelZone(s.map, slot, at.x(), at.y());
    if (!moved || zone == 0 || zone == 5) {
        stopTravelling();
        return;
    }
    heldSlot_ = slot;
    heldInPlan_ = host_.Controls().Pbox[static_cast<size_t>(slot)]->mapTo(host_.Controls().Plan, at);
    heldOpt_ = s.Opt;
    if (!travelRepeat_->isActive()) travelRepeat_->start();
}

// The step a mouse move at the same screen point would make: the pressed box keeps the mouse, so the
// point is taken relative to where that box now lies.
void MapView::travelTick() {
    const Session& s = host_.session();
    MainControls& c = host_.Controls();
    if (!loaded_ || s.Opt != heldOpt_ || s.map.Travel_Armed != 1 || !c.MapBox->isVisible()) {
        stopTravelling();
        return;
    }
    const QPoint at = c.Pbox[static_cast<size_t>(heldSlot_)]->mapFrom(c.Plan, heldInPlan_);
    const int zone = TravelZone(s.map, heldSlot_, at.x(), at.y());
    if (zone == 0 || zone == 5 || !travel(heldSlot_, at, static_cast<int>(TravelOpt::Drag))) stopTravelling();
}

void MapView::stopTravelling() {
    travelRepeat_->stop();
}

// Route creation on the map: the map point under the mouse is where the plan's own drawing has it.
void MapView::passToBuild(int slot, QPoint at, bool press) {
    Session& s = host_.session();
    OptionHooks& hooks = host_.Hooks();
    if (s.Opt != kOptCreate || !hooks.Map_Pointer) return;
    const QPoint p = inPlan(slot, at);
    hooks.Map_Pointer(p.x(), p.y(), To_Plan_X(s.views, s.map.Map_X), To_Plan_Y(s.views, s.map.Map_Y), press);
}

bool MapView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_.Controls().MapBox && event->type() == QEvent::Hide) stopTravelling();
    if (loaded_ && watched == host_.Controls().Plan && event->type() == QEvent::Resize) {
        const MapState& m = host_.session().map;
        MainControls& c = host_.Controls();
        if (c.Plan->width() != px(m.Plan_Width) || c.Plan->height() != px(m.Plan_Height)) {
            fitToPlan();
            recentre();
            place();
        }
    }
    return QObject::eventFilter(watched, event);
}

MapView& AttachMapView(OptionHost& host) {
    return *new MapView(host);
}

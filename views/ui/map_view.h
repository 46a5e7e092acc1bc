#pragma once
#include <QCursor>
#include <QObject>
#include <QPoint>
#include <array>
#include <vector>

#include "common/view_state.h"
#include "views/ui/tile_pictures.h"

class OptionHost;
class QTimer;

// The map behind the plan: the tile boxes in their frame, the map level list, travel by the edge arrows
// with its cursors, and the roads drawn on each tile. Tiles are shown larger than their pictures when
// the plan is larger than the grid could cover, so the map always fills the plan.
class MapView : public QObject {
    Q_OBJECT
  public:
    explicit MapView(OptionHost& host);

    void Load();  // the map's start-up: boxes, cursors, region table, overview, region 1
    bool Loaded() const { return loaded_; }
    void Show();  // shows the frame over the plan when the map is loaded

    // A line of the map level list (1..5): the map centred on the current map point at that level.
    void ChooseLevel(int level);

    // The tile boxes' mouse events (slot 0..11, position in the tile's pixels).
    void TilePressed(int slot, QPoint at, Qt::MouseButton button);
    void TileMoved(int slot, QPoint at, Qt::MouseButtons buttons);
    void TileReleased(int slot, QPoint at, Qt::MouseButton button);

    // The shown roads changed: every tile is drawn again.
    void RedrawRoads();
    TilePictures& pictures() { return pics_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createBoxes();
    void loadCursors();
    bool loadRegion(int row);
    bool askRetry(int row);
    void fitToPlan();
    void recentre();
    void place();
    void drawTile(int slot);
    void openZoomList(int slot, QPoint at);
    bool travel(int slot, QPoint at, int opt);
    void keepTravelling(int slot, QPoint at, bool moved);
    void travelTick();
    void stopTravelling();
    void passToBuild(int slot, QPoint at, bool press);
    QPoint inPlan(int slot, QPoint at) const;

    OptionHost& host_;
    TilePictures pics_;
    bool loaded_ = false;
    std::array<double, 6> baseW_{}, baseH_{};  // picture sizes per level
    std::array<PictureTransform, 12> transform_{};
    std::vector<QCursor> travelCursor_;  // 1..9 like a keypad; 0 the default
    // Travel repeats while the left button is held still in a travel zone: the pressed box and the
    // pointer's place in the plan, which stays put while the map moves under it.
    QTimer* travelRepeat_ = nullptr;
    int heldSlot_ = 0;
    QPoint heldInPlan_;
    int heldOpt_ = 0;
};

// Makes the map view of the main window and sets its hooks.
MapView& AttachMapView(OptionHost& host);

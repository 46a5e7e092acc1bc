#pragma once
#include <QImage>
#include <QSize>

#include "common/map_state.h"
#include "common/view_state.h"

struct Session;

// The picture a tile box shows: the tile picture stretched to `size`, the shown roads over it through
// the tile's own transform (fitted to the tile's extents) and a single-line grey border. An empty tile
// picture gives a blank bordered box. With `route` the route in session is drawn over the roads too,
// so a route built on the map shows on it.
QImage ComposeTile(const QImage& tile, QSize size, const Session& s, const MapTile& extents,
                   PictureTransform& transform, double dpi, bool route = false);

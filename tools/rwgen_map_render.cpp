/*
 * Paints the example region's base map into 8-bit indexed pictures and supplies the matching
 * 256-colour palette. BuildMapScene gathers the roads, the fixed towns and a lake placed clear of
 * those roads. RenderMap then layers relief and water, roads, town labels and an optional title
 * onto one picture, and each layer overwrites the pixels of the ones before it. Indices 0 to 191
 * are elevation tints times shades and 192 to 199 are the line and water colours, so the drawing
 * code and MapPalette must agree on that layout. Pixel column 0 lies at the bounds' xmax, because
 * x counts degrees west.
 */
#include "tools/rwgen_map_render.h"

#include <algorithm>
#include <cmath>

#include "tools/rwgen_terrain.h"

namespace {

// Palette: 8 elevation tints x 24 shades, then the map's line and water colours.
constexpr int kShades = 24;
constexpr int kTints = 8;
// These come after the 8 × 24 = 192 shaded tints, so indices 192 to 199 never collide with a
// shade.
constexpr uint8_t kSea = 192, kShore = 193, kContour = 194, kIndexContour = 195, kRoad = 196, kText = 197,
                  kHalo = 198, kTown = 199;
// Upper limits of the first seven tints; anything at or above 2200 feet takes the eighth.
constexpr double kTintTop[kTints - 1] = {100, 300, 600, 1000, 1400, 1800, 2200};  // feet
constexpr Rgb8 kTint[kTints] = {{172, 208, 150}, {190, 215, 155}, {208, 220, 160}, {222, 222, 168},
                                {228, 214, 165}, {226, 200, 158}, {218, 188, 152}, {210, 180, 150}};
constexpr double kFeetPerMile = 5280;
constexpr double kContourStep = 200;  // feet
constexpr int kSampleStep = 4;        // pixels between evaluations of the terrain model
constexpr double kRelief = 6;         // vertical exaggeration of the shading

// The coast runs just west of the road network.
double coastX(double y) {
    // Larger x lies further west, so the sea starts 0.010 to 0.026 degrees beyond kRegionWest, and
    // the coastline wavers with latitude.
    return kRegionWest + 0.018 + 0.008 * std::sin(y * 40.0);
}

bool inLake(const MapScene& s, double x, double y) {
    const double dx = (x - s.lake.x) / s.lakeRx, dy = (y - s.lake.y) / s.lakeRy;
    // Tests the point against a normalised ellipse whose limit swells and shrinks by 12 percent in
    // seven lobes around the centre, which gives the shore an irregular outline.
    return dx * dx + dy * dy <= 1 + 0.12 * std::sin(7 * std::atan2(dy, dx));
}

int tintOf(double e) {
    int t = 0;
    while (t < kTints - 1 && e >= kTintTop[t]) ++t;
    return t;
}

uint8_t shaded(int tint, double light) {
    // Light from 0 to 1 picks one of 24 shades, and values outside that range are clamped; for
    // tint 2 and light 0.5, lround(11.5) is 12 and the index is 2 × 24 + 12 = 60.
    const int level = std::clamp(static_cast<int>(std::lround(light * (kShades - 1))), 0, kShades - 1);
    return static_cast<uint8_t>(tint * kShades + level);
}

// Elevations at every pixel and a one-pixel border, interpolated between model samples.
std::vector<double> elevations(const MapBounds& b, int w, int h) {
    // Grid sample i sits at pixel (i − 1) × 4, so one sample lies before the picture and enough
    // follow it to cover the border column at w; for w = 200 that is 201 / 4 + 3 = 53 samples.
    const int gw = (w + 1) / kSampleStep + 3, gh = (h + 1) / kSampleStep + 3;
    std::vector<double> grid(static_cast<size_t>(gw) * gh);
    const double pxX = (b.xmax - b.xmin) / w, pxY = (b.ymax - b.ymin) / h;
    for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i)
            grid[j * gw + i] = TerrainElevation(b.xmax - ((i - 1) * kSampleStep + 0.5) * pxX,
                                                b.ymax - ((j - 1) * kSampleStep + 0.5) * pxY);
    std::vector<double> e(static_cast<size_t>(w + 2) * (h + 2));
    for (int y = -1; y <= h; ++y) {
        // Pixel x maps to grid coordinate (x + 4) / 4. For example, x = −1 gives i = 0 with fx =
        // 0.75, and x = 200 gives i = 51, whose right neighbour 52 is the last of 53 samples.
        const double gy = (y + kSampleStep) / static_cast<double>(kSampleStep);
        const int j = static_cast<int>(gy);
        const double fy = gy - j;
        for (int x = -1; x <= w; ++x) {
            const double gx = (x + kSampleStep) / static_cast<double>(kSampleStep);
            const int i = static_cast<int>(gx);
            const double fx = gx - i;
            const double* r0 = &grid[j * gw + i];
            const double* r1 = r0 + gw;
            // The result keeps a one-pixel border, offset by one in each axis, so the neighbours
            // of edge pixels can be read without bounds checks.
            e[(y + 1) * (w + 2) + (x + 1)] =
                (r0[0] * (1 - fx) + r0[1] * fx) * (1 - fy) + (r1[0] * (1 - fx) + r1[1] * fx) * fy;
        }
    }
    return e;
}

void drawRelief(IndexedImage& img, const MapScene& scene, const MapBounds& b, const MapStyle& style) {
    const int w = img.width, h = img.height;
    const std::vector<double> e = elevations(b, w, h);
    auto E = [&](int x, int y) { return e[(y + 1) * (w + 2) + (x + 1)]; };
    const double pxX = (b.xmax - b.xmin) / w, pxY = (b.ymax - b.ymin) / h;
    // Feet per pixel in each axis, so the gradients below come out as feet of rise per foot.
    const double ftX = pxX * kMilesPerDegreeX * kFeetPerMile, ftY = pxY * kMilesPerDegreeY * kFeetPerMile;
    // Light comes from above and from the picture's upper left, towards smaller pixel x and y.
    // Flat ground gets 1.4 / 1.99 ≈ 0.70, which is shade level 16.
    const double lx = -1, ly = -1, lz = 1.4, ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (int y = 0; y < h; ++y) {
        const double my = b.ymax - (y + 0.5) * pxY;
        const double coast = coastX(my);
        for (int x = 0; x < w; ++x) {
            const double mx = b.xmax - (x + 0.5) * pxX;
            const bool sea = mx > coast;
            // Water pixels take a flat colour and skip the shading and contours.
            if (sea || inLake(scene, mx, my)) {
                // A darker rim where the water meets the land.
                const bool rim =
                    sea ? mx - coast < pxX * 1.5
                        : !inLake(scene, mx - 1.5 * pxX, my) || !inLake(scene, mx + 1.5 * pxX, my) ||
                              !inLake(scene, mx, my - 1.5 * pxY) || !inLake(scene, mx, my + 1.5 * pxY);
                // Sea pixels within 1.5 pixels of the coast get the shore colour. So do lake
                // pixels where any point 1.5 pixels away in the four axis directions falls outside
                // the lake.
                img.Set(x, y, rim ? kShore : kSea);
                continue;
            }
            // Central differences over two pixels, exaggerated sixfold; the border filled by
            // elevations makes x − 1 and x + 1 valid at the picture's edges.
            const double gx = kRelief * (E(x + 1, y) - E(x - 1, y)) / (2 * ftX);
            const double gy = kRelief * (E(x, y + 1) - E(x, y - 1)) / (2 * ftY);
            const double nn = std::sqrt(gx * gx + gy * gy + 1);
            // Cosine between the surface normal (−gx, −gy, 1) / nn and the light direction,
            // clamped at zero for slopes facing away from the light.
            const double light = std::max(0.0, (-gx * lx - gy * ly + lz) / (nn * ln));
            const double here = E(x, y);
            uint8_t v = shaded(tintOf(here), light);
            if (style.contours) {
                const double c = std::floor(here / kContourStep);
                const double right = std::floor(E(x + 1, y) / kContourStep);
                const double below = std::floor(E(x, y + 1) / kContourStep);
                // A pixel is drawn as a contour when its 200-foot band differs from the pixel to
                // its right or below. The level is the highest band floor of the three, so 390
                // next to 410 marks the 400 line, and 990 next to 1010 marks the 1000 line, which
                // becomes an index contour.
                if (c != right || c != below) {
                    const double line = std::max({c, right, below}) * kContourStep;
                    v = std::fmod(line, 1000.0) == 0 ? kIndexContour : kContour;
                }
            }
            img.Set(x, y, v);
        }
    }
}

void dab(IndexedImage& img, int x, int y, int width, uint8_t v) {
    // Covers a square of width pixels; integer division gives offsets 0..0 for width 1, 0..1 for
    // width 2 and −1..1 for width 3.
    const int lo = -(width - 1) / 2;
    for (int dy = lo; dy < lo + width; ++dy)
        for (int dx = lo; dx < lo + width; ++dx) img.Set(x + dx, y + dy, v);
}

void line(IndexedImage& img, double x0, double y0, double x1, double y1, int width, uint8_t v) {
    // At least one step per pixel along the longer axis, so successive dabs are never more than a
    // pixel apart; a zero-length segment still gets two dabs at its start.
    const int steps = static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        dab(img, static_cast<int>(std::floor(x0 + t * (x1 - x0))),
            static_cast<int>(std::floor(y0 + t * (y1 - y0))), width, v);
    }
}

void drawRoads(IndexedImage& img, const MapScene& scene, const MapBounds& b, const MapStyle& style) {
    const double sx = img.width / (b.xmax - b.xmin), sy = img.height / (b.ymax - b.ymin);
    // Road width plus one pixel, converted to degrees, so segments that reach into the picture
    // from just outside are still drawn; both axes use the x scale.
    const double pad = (style.roadWidth + 1) / sx;
    for (const auto& road : scene.roads) {
        for (size_t i = 1; i < road.size(); ++i) {
            const MapPoint& p = road[i - 1];
            const MapPoint& q = road[i];
            // A segment is skipped only when its bounding box lies wholly outside the padded
            // bounds.
            if (std::max(p.x, q.x) < b.xmin - pad || std::min(p.x, q.x) > b.xmax + pad ||
                std::max(p.y, q.y) < b.ymin - pad || std::min(p.y, q.y) > b.ymax + pad)
                continue;
            line(img, (b.xmax - p.x) * sx, (b.ymax - p.y) * sy, (b.xmax - q.x) * sx, (b.ymax - q.y) * sy,
                 style.roadWidth, kRoad);
        }
    }
}

void text(IndexedImage& img, const std::string& s, int left, int top, int scale) {
    // All halos go down in the first pass and all ink in the second, so a later letter's halo
    // never paints over an earlier letter's strokes.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 0; k < s.size(); ++k) {
            const uint8_t* g = Glyph5x7(s[k]);
            if (g == nullptr) continue;
            // Each character advances 6 × scale pixels, including characters without a glyph,
            // which leave a gap.
            const int gx = left + static_cast<int>(k) * 6 * scale;
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c < 5; ++c) {
                    // Row bits run from 0x10 at the leftmost column to 0x01 at the fifth.
                    if (!(g[r] & (0x10 >> c))) continue;
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx) {
                            const int x = gx + c * scale + dx, y = top + r * scale + dy;
                            if (pass == 1) {
                                img.Set(x, y, kText);
                                continue;
                            }
                            for (int hy = -1; hy <= 1; ++hy)  // a light halo keeps names readable
                                for (int hx = -1; hx <= 1; ++hx) img.Set(x + hx, y + hy, kHalo);
                        }
                }
        }
    }
}

int textWidth(const std::string& s, int scale) {
    // The trailing gap column of the last character is not counted, so eight characters at scale 1
    // give 48 − 1 = 47.
    return static_cast<int>(s.size()) * 6 * scale - scale;
}

void drawTowns(IndexedImage& img, const MapScene& scene, const MapBounds& b, const MapStyle& style) {
    const double sx = img.width / (b.xmax - b.xmin), sy = img.height / (b.ymax - b.ymin);
    for (const MapTown& t : scene.towns) {
        // Drawn on every picture the name reaches, so it runs on across tile borders.
        const int x = static_cast<int>(std::floor((b.xmax - t.at.x) * sx));
        const int y = static_cast<int>(std::floor((b.ymax - t.at.y) * sy));
        const int tw = textWidth(t.name, style.textScale);
        // Skips towns whose marker and label cannot reach the picture. Using the full label width
        // instead of half, and a 40-pixel vertical margin, keeps any label that spills over an
        // edge.
        if (x + tw < -4 || x - tw > img.width + 4 || y < -40 || y > img.height + 40) continue;
        // A 5 × 5 marker centred on the town.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) img.Set(x + dx, y + dy, kTown);
        // The label is centred over the marker and its last ink row lies seven pixels above the
        // town point, clear of the marker.
        text(img, t.name, x - tw / 2, y - 6 - 7 * style.textScale, style.textScale);
    }
}

// The reservoir sits in the eastern foothills, where no road passes within its shore and a margin.
MapPoint placeLake(const MapScene& s, double rx, double ry) {
    // Scans candidate centres row by row from the south (v) and, within a row, from the east (u).
    // It returns the first candidate with no stored road point inside an ellipse 1.8 times the
    // lake's half axes; only the points are tested, not the stretches between them.
    for (double v = 0.30; v <= 0.75; v += 0.05) {
        for (double u = 0.22; u <= 0.60; u += 0.04) {
            const MapPoint c{kRegionEast + u * (kRegionWest - kRegionEast),
                             kRegionSouth + v * (kRegionNorth - kRegionSouth)};
            bool clear = true;
            for (const auto& road : s.roads)
                for (const MapPoint& p : road) {
                    const double dx = (p.x - c.x) / (rx * 1.8), dy = (p.y - c.y) / (ry * 1.8);
                    if (dx * dx + dy * dy < 1) clear = false;
                }
            if (clear) return c;
        }
    }
    // When no candidate is clear, the lake goes at a fixed spot whatever the roads.
    return {kRegionEast + 0.4 * (kRegionWest - kRegionEast),
            kRegionSouth + 0.5 * (kRegionNorth - kRegionSouth)};
}

}  // namespace

MapScene BuildMapScene(const RoadDatabase& db) {
    MapScene s;
    // Only roads of Kind 1 with at least two points become lines, in Road_List order.
    for (int n : db.Road_List) {
        const RoadEntry& r = db.Road[n];
        if (r.Kind != 1 || r.Pts.size() < 2) continue;
        std::vector<MapPoint> pts;
        for (const Road_Point& p : r.Pts) pts.push_back({p.X, p.Y});
        s.roads.push_back(std::move(pts));
    }
    // The towns of the example region, where its start locations were laid out (fractions of the
    // region from the east and from the south edge).
    struct Town {
        const char* name;
        double u, v;
    };
    // u is the fraction of the region from the east edge and v the fraction from the south edge.
    const Town towns[] = {{"Harbor Village", 0.92, 0.15}, {"Gull Cove", 0.90, 0.80},
                          {"Madrone", 0.12, 0.25},        {"Alder Valley", 0.20, 0.80},
                          {"Oak Canyon", 0.68, 0.45},     {"Foothill", 0.35, 0.55}};
    for (const Town& t : towns)
        s.towns.push_back({t.name,
                           {kRegionEast + t.u * (kRegionWest - kRegionEast),
                            kRegionSouth + t.v * (kRegionNorth - kRegionSouth)}});
    s.lakeRx = 0.018;
    s.lakeRy = 0.010;
    // The lake is placed only after the roads are collected, because placeLake avoids s.roads.
    s.lake = placeLake(s, s.lakeRx, s.lakeRy);
    // The label sits south of the lake by 1.6 half axes, since y counts degrees north.
    s.towns.push_back({"Lost Lake", {s.lake.x, s.lake.y - s.lakeRy * 1.6}});
    return s;
}

MapStyle TileStyle(int level) {
    MapStyle st;
    st.contours = level >= 2;
    // Roads are 1 pixel wide at level 2 and below, 2 at level 3 and 3 from level 4 up; text is
    // doubled from level 3.
    st.roadWidth = level <= 2 ? 1 : level == 3 ? 2 : 3;
    st.textScale = level <= 2 ? 1 : 2;
    st.towns = level >= 2;
    return st;
}

const std::array<Rgb8, 256>& MapPalette() {
    // Built once, on the first call, as a function-local static, and every caller gets the same
    // array.
    static const std::array<Rgb8, 256> palette = [] {
        std::array<Rgb8, 256> p{};
        for (int t = 0; t < kTints; ++t)
            for (int l = 0; l < kShades; ++l) {
                // The brightness factor runs from 0.45 for shade 0 to 1.10 for shade 23, capped at
                // 255 per channel, so 228 × 1.1 = 250.8 becomes 250.
                const double f = 0.45 + 0.65 * l / (kShades - 1);
                auto c = [&](uint8_t v) { return static_cast<uint8_t>(std::min(255.0, v * f)); };
                p[t * kShades + l] = {c(kTint[t].r), c(kTint[t].g), c(kTint[t].b)};
            }
        p[kSea] = {166, 203, 235};
        p[kShore] = {90, 140, 200};
        p[kContour] = {176, 124, 82};
        p[kIndexContour] = {128, 80, 44};
        p[kRoad] = {112, 112, 112};
        p[kText] = {24, 24, 24};
        p[kHalo] = {250, 250, 240};
        p[kTown] = {180, 30, 30};
        return p;
    }();
    return palette;
}

IndexedImage RenderMap(const MapScene& scene, const MapBounds& bounds, int width, int height,
                       const MapStyle& style) {
    IndexedImage img(width, height);
    // Relief must come first: it writes every pixel, and the later layers only overwrite.
    drawRelief(img, scene, bounds, style);
    if (style.roads) drawRoads(img, scene, bounds, style);
    if (style.towns) drawTowns(img, scene, bounds, style);
    // The title is drawn at scale 1 near the top, centred by its pixel width.
    if (!style.title.empty()) text(img, style.title, (width - textWidth(style.title, 1)) / 2, 4, 1);
    return img;
}

/*
 * Reads GIF tiles and ICO pictures into QImages and keeps the map's pictures in fixed arrays for
 * MapPictures. ShowRegion, LoadTile, FromCache and Clear all go through set, which marks the slot
 * stale so its shown copy is drawn again; MoveTile instead carries the shown copy and stale flag
 * along with the tile. Slot indices are clamped, so an out-of-range one lands on the first or last
 * slot.
 */
#include "views/ui/tile_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include "common/path_resolve.h"

namespace {

// Far above any tile or overview picture; a header claiming more is taken as damage.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
constexpr int kMaxSide = 4096;

QByteArray readSmallFile(const std::string& stored) {
    const std::string path = ResolvePath(stored);
    if (!FileExists(path)) return {};
    QFile f(QString::fromStdString(path));
    // An oversized file reads as empty, like a missing or unopenable one.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileBytes) return {};
    return f.readAll();
}

QImage decode(QByteArray bytes, const char* format) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    // The size is checked before read(), so an oversized picture is refused before its pixels are
    // decoded.
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide) return {};
    QImage image;
    if (!reader.read(&image)) return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage ReadGifPicture(const std::string& path) {
    const QByteArray bytes = readSmallFile(path);
    // A GIF starts with its signature and ends with the trailer byte; the decoder would hand back a
    // half-drawn picture for a file cut short.
    if (bytes.size() < 14 || !(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) ||
        bytes.back() != 0x3B)
        return {};
    return decode(bytes, "gif");
}

QImage ReadIconPicture(const std::string& path) {
    const QByteArray bytes = readSmallFile(path);
    // Six bytes is an ICO header; anything shorter is not tried.
    if (bytes.size() < 6) return {};
    QImage image = decode(bytes, "ico");
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

TilePictures::TilePictures(std::string dataDir) : dir_(std::move(dataDir)) {
    stale_.fill(true);
}

void TilePictures::LoadRegionPictures(const std::vector<MapRegion>& rows, const std::string& folder) {
    for (int r = 1; r <= kRegionCount; ++r) {
        region_[r] = QImage();
        // Region row r is rows[r - 1]; entry 0 of region_ is never filled.
        if (r <= static_cast<int>(rows.size()) && !rows[r - 1].Thumb.empty())
            region_[r] = ReadGifPicture(folder + rows[r - 1].Thumb);
    }
}

void TilePictures::set(int slot, const QImage& image) {
    slot = clamp(slot);
    raw_[slot] = image;
    stale_[slot] = true;
}

void TilePictures::ShowRegion(int slot, int row) {
    set(slot, row >= 1 && row <= kRegionCount ? region_[row] : QImage());
}

void TilePictures::LoadTile(int slot, const std::string& name) {
    // Counts attempts, including files that turn out missing or bad.
    ++reads_;
    set(slot, ReadGifPicture(dir_ + name));
}

void TilePictures::FromCache(int slot, int entry) {
    set(slot, cache_[clamp(entry)]);
}

void TilePictures::MoveTile(int from, int to) {
    from = clamp(from), to = clamp(to);
    raw_[to] = raw_[from];
    shown_[to] = shown_[from];
    stale_[to] = stale_[from];
}

void TilePictures::Clear(int slot) {
    set(slot, QImage());
}

void TilePictures::KeepInCache() {
    // Only pictures are cached; FromCache marks the slot stale, so its shown copy is drawn again.
    cache_ = raw_;
}

bool TilePictures::LoadRegionPicture(const std::string& name) {
    own_ = ReadGifPicture(dir_ + name);
    return !own_.isNull();
}

#pragma once
#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "common/map_state.h"
#include "views/map_pictures.h"

// The map's pictures as images: twelve slots, the twelve-entry cache, the regions' overview pictures and
// the region's own picture. Tile names are stored paths (backslashes) relative to the data directory.
// Each slot also keeps the picture the window shows (tile, roads and border), drawn again only when the
// slot got another tile, so a shift by a row redraws the roads on the new row alone.
class TilePictures : public MapPictures {
  public:
    explicit TilePictures(std::string dataDir = {});
    void SetDataDir(const std::string& dataDir) { dir_ = dataDir; }

    // Overview pictures of region rows 1..12, read from `folder`; an unnamed or missing one stays empty.
    void LoadRegionPictures(const std::vector<MapRegion>& rows, const std::string& folder);

    const QImage& Tile(int slot) const { return raw_[clamp(slot)]; }
    QImage& Shown(int slot) { return shown_[clamp(slot)]; }
    // Whether the slot's shown picture must be drawn again; Drawn() marks it done.
    bool Stale(int slot) const { return stale_[clamp(slot)]; }
    void Drawn(int slot) { stale_[clamp(slot)] = false; }
    void MarkAllStale() { stale_.fill(true); }
    int FileReads() const { return reads_; }  // tile files read so far

    void ShowRegion(int slot, int row) override;
    void LoadTile(int slot, const std::string& name) override;
    void FromCache(int slot, int entry) override;
    void MoveTile(int from, int to) override;
    void Clear(int slot) override;
    void KeepInCache() override;
    bool LoadRegionPicture(const std::string& name) override;
    int PictureWidth(int slot) const override { return raw_[clamp(slot)].width(); }
    int PictureHeight(int slot) const override { return raw_[clamp(slot)].height(); }

  private:
    static int clamp(int slot) { return slot < 0 ? 0 : slot >= kMapSlots ? kMapSlots - 1 : slot; }
    void set(int slot, const QImage& image);

    std::string dir_;
    std::array<QImage, kMapSlots> raw_{}, cache_{}, shown_{};
    std::array<bool, kMapSlots> stale_{};
    std::array<QImage, kRegionCount + 1> region_{};  // rows 1..12
    QImage own_;
    int reads_ = 0;
};

// A GIF picture from `path` (resolved like every stored path), or an empty image when the file is
// missing, not a GIF, truncated, unreadable or implausibly large: a bad tile never stops the map.
QImage ReadGifPicture(const std::string& path);

// A cursor picture (ICO) from `path`, empty when it cannot be read.
QImage ReadIconPicture(const std::string& path);

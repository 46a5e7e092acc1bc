#pragma once
#include <string>

// The pictures behind the map's tile boxes, which the window keeps: twelve slots (Pbox), twelve cache
// entries (Tbox), the regions' overview pictures (Level1) and the current region's own picture. The
// tile arithmetic tells it what to show; tests record the calls.
class MapPictures {
  public:
    virtual ~MapPictures() = default;
    // Level 1: slot shows the overview picture of region row `row` (1..12; none for an unnamed row).
    virtual void ShowRegion(int slot, int row) = 0;
    // Loads a tile file (name as stored, backslashes) into the slot. A missing, truncated or foreign
    // file leaves the slot empty: a blank tile of the level's size.
    virtual void LoadTile(int slot, const std::string& name) = 0;
    virtual void FromCache(int slot, int entry) = 0;  // the cache entry's picture into the slot
    virtual void MoveTile(int from, int to) = 0;      // slot `to` takes the picture of slot `from`
    virtual void Clear(int slot) = 0;
    virtual void KeepInCache() = 0;  // cache entry i takes the picture of slot i, for all twelve
    // The region's own overview picture; false when it cannot be loaded (the region is not installed).
    virtual bool LoadRegionPicture(const std::string& name) = 0;
    // Pixel size of the picture in a slot; 0 x 0 when the slot is empty.
    virtual int PictureWidth(int slot) const = 0;
    virtual int PictureHeight(int slot) const = 0;
};

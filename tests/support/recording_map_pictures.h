#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "views/map_pictures.h"

// Map pictures for the tile arithmetic: tiles of one installed region exist at a fixed size, every call
// is counted, and each slot remembers which file its picture came from.
class RecordingMapPictures : public MapPictures {
  public:
    std::string installedPrefix = "TOPO\\SKCMAP\\";  // tiles whose names start so exist
    std::set<int> namedRows{1, 2, 3, 4, 8};          // overview pictures that exist
    int tileW = 200, tileH = 250, thumbW = 150, thumbH = 125;

    std::vector<std::string> loads;        // tile files read, in order
    std::vector<std::string> regionLoads;  // region pictures asked for
    int cacheHits = 0;
    std::string slot[12], cache[12];  // what each picture shows ("" empty)
    int w[12] = {}, h[12] = {}, cw[12] = {}, ch[12] = {};

    void ShowRegion(int s, int row) override {
        const bool has = namedRows.count(row) > 0;
        set(s, has ? "region" + std::to_string(row) : "", has ? thumbW : 0, has ? thumbH : 0);
    }
    void LoadTile(int s, const std::string& name) override {
        loads.push_back(name);
        const bool has = name.rfind(installedPrefix, 0) == 0;
        set(s, has ? name : "", has ? tileW : 0, has ? tileH : 0);
    }
    void FromCache(int s, int entry) override {
        ++cacheHits;
        set(s, cache[entry], cw[entry], ch[entry]);
    }
    void MoveTile(int from, int to) override { set(to, slot[from], w[from], h[from]); }
    void Clear(int s) override { set(s, "", 0, 0); }
    void KeepInCache() override {
        for (int i = 0; i < 12; ++i) cache[i] = slot[i], cw[i] = w[i], ch[i] = h[i];
    }
    bool LoadRegionPicture(const std::string& name) override {
        regionLoads.push_back(name);
        return name.rfind(installedPrefix, 0) == 0;
    }
    int PictureWidth(int s) const override { return w[s]; }
    int PictureHeight(int s) const override { return h[s]; }

  private:
    void set(int s, const std::string& what, int ww, int hh) {
        slot[s] = what;
        w[s] = ww;
        h[s] = hh;
    }
};

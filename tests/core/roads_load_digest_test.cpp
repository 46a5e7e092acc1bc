/*
 * Folds every loaded field of the example database into one 64-bit number and compares it with
 * fixed values, once as read and again after densification and area centres. Counts go in before
 * their lists and lengths before their strings, so any moved boundary changes the result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "common/textfile.h"
#include "roads/area_centers.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "roads/start_file_reader.h"

// The whole loaded example database folded into one number, so that work on the speed of the
// readers cannot change a single coordinate bit, name or count unnoticed.
namespace {

const std::string kExample = std::string(RW_EXAMPLE_DATA) + "/";

class Digest {
  public:
    // Each byte is XORed into the hash, which is then multiplied by a fixed constant with 64-bit
    // wraparound, so byte order matters.
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ULL;
    }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    // Floats are hashed by their bit pattern, so even a last-bit change or 0 versus -0 alters the
    // digest.
    void Real(float v) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Int(bits);
    }
    // Hashing the length first keeps "ab","c" apart from "a","bc".
    void Text(const std::string& s) {
        Int(static_cast<int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    uint64_t Value() const { return hash_; }

  private:
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

uint64_t DigestOf(const RoadDatabase& db) {
    Digest d;
    for (const RoadEntry& e : db.Road) {
        d.Text(e.Name);
        d.Int(e.Kind);
        d.Int(e.Locked);
        d.Int(e.Display);
        d.Int(e.Npts());
        for (const Road_Point& p : e.Pts) {
            d.Int(p.Id);
            for (float v : {p.X, p.Y, p.Dist, p.Elev}) d.Real(v);
        }
    }
    d.Int(db.Road_Count());
    for (int n : db.Road_List) d.Int(n);
    d.Int(db.Area_Count());
    for (const AreaRecord& a : db.Area) {
        d.Text(a.Name);
        d.Int(static_cast<int64_t>(a.Roads.size()));
        for (int n : a.Roads) d.Int(n);
        d.Real(a.Center_X);
        d.Real(a.Center_Y);
    }
    d.Real(db.XYFACTOR);
    d.Real(db.XMAP_SCALE);
    d.Int(db.Start_Count());
    for (const StartLocationRecord& s : db.Start_Location) {
        d.Text(s.Code);
        d.Text(s.Name);
    }
    return d.Value();
}

TEST(RoadLoadDigest, ExampleDatabaseLoadsToTheSameBits) {
    RoadDatabase db;
    const auto problem = ReadRoadFiles(kExample + "ROADS3a.LIB", kExample + "ROADS3b.LIB", db);
    ASSERT_TRUE(problem.ok()) << ProblemLineText(problem.problem());
    const auto start = ReadWholeFile(kExample + "START.LIB");
    ASSERT_TRUE(start);
    ASSERT_TRUE(ParseStartFile(*start, db).ok());
    EXPECT_EQ(DigestOf(db), 3438448362766257924u) << "as read";
    // Densification comes before the centres because the centres average every point, grid points
    // included.
    ASSERT_FALSE(DensifyAllRoads(db));
    CalcAreaCenters(db);
    EXPECT_EQ(DigestOf(db), 4421340903325384279u) << "densified, with area centres";
}

}  // namespace

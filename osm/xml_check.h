#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/problem.h"

// A look over an OpenStreetMap XML extract before the XML parser reads it, for what the parser does not
// survive well: coordinates that are no plain decimal degrees (the parser's arithmetic overflows on
// lat="1e300"), a comment, tag or text run of over 1 MB (a "comment bomb": the parser buffers it whole,
// taking minutes and hundreds of MB), entity declarations, and a compressed file that unpacks to far
// more than OpenStreetMap data does (a "decompression bomb").

// The scan over the unpacked text, fed in pieces of any size.
class XmlScan {
  public:
    static constexpr std::size_t kMaxItemBytes = 1u << 20;

    // False once the text is refused; Problem() then says why.
    bool Feed(const char* data, std::size_t size);
    const std::string& Problem() const { return problem_; }

  private:
    enum class State { Text, Open, Bang, Comment, Declaration, Tag, Value };
    bool step(char c);
    bool tagStep(char c);
    void toText();
    bool refuse(const std::string& why);
    bool refuseBigItem();
    char runEnd() const;
    bool checkCoordinate();

    State state_ = State::Text;
    std::size_t itemBytes_ = 0;
    long line_ = 1;
    std::string head_;       // the first characters of a "<!" item
    std::string name_;       // the attribute name being read, or last read
    std::string attribute_;  // the attribute whose value is being read
    double limit_ = 0;       // its coordinate limit, found once per value: 0 when it is no coordinate
    std::string value_;      // a coordinate's value as read so far
    bool nameDone_ = false;  // a separator followed the name
    char quote_ = 0;
    int dashes_ = 0;  // dashes just before, inside a comment
    std::string problem_;
};

enum class XmlPacking { Plain, Gzip, Bzip2 };

// Unpacked text beyond this many bytes per packed byte is refused (OpenStreetMap XML packs 10 to 30
// times; a bomb packs a thousand times), though never below 16 MB of text.
constexpr std::uint64_t kMaxUnpackRatio = 100;
constexpr std::uint64_t kUnpackFloorBytes = 16u << 20;

// Scans the extract at `path`; a problem (its text starting with the extract's name) when it is
// refused. `progress` gets the share of the file read so far, in percent.
Outcome CheckXmlExtract(const std::string& path, XmlPacking packing,
                        const std::function<void(int percent)>& progress);

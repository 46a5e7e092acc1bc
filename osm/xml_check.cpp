/*
 * Checks an OpenStreetMap XML extract before parsing by streaming its unpacked bytes, in 64 KiB
 * chunks, into XmlScan. XmlScan is a byte-by-byte state machine whose state lasts across Feed
 * calls, so a chunk may end anywhere, even inside a tag. It refuses entity declarations, items
 * over kMaxItemBytes, and coordinate attributes that are not plain decimal degrees. The first
 * refusal sticks in `problem_`. Feed skips text and non-coordinate values with memchr, so only
 * markup and coordinates are stepped through. CheckXmlExtract picks a gzip or bzip2 unpacker, caps
 * the unpacked size against the packed size, and reports progress from the packed offset.
 */
#include "osm/xml_check.h"

#include <bzlib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A longer attribute name keeps only its first 16 bytes, and such a name can never equal a
// coordinate name.
constexpr std::size_t kMaxNameBytes = 16;
// The accepted format allows at most 1+3+1+15 = 20 characters, so a value past 24 bytes is bound
// to fail and is checked at once.
constexpr std::size_t kMaxCoordinateBytes = 24;
constexpr std::size_t kChunkBytes = 1u << 16;

bool space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Latitude attributes take +-90 degrees, longitude ones +-180; 0 for any other attribute.
double coordinateLimit(const std::string& name) {
    if (name == "lat" || name == "minlat" || name == "maxlat") return 90;
    if (name == "lon" || name == "minlon" || name == "maxlon") return 180;
    return 0;
}

// Plain decimal degrees: an optional minus, one to three digits, an optional fraction of up to 15.
bool plainDegrees(const std::string& text, double limit) {
    // For example, "-12.5" has integer digits "12" and fraction "5", ends at the text's end, and
    // 12.5 <= 90 passes. "1e300" stops at 'e' short of the end, and "12." has an empty fraction;
    // both fail. A leading '+' also fails.
    size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const size_t intStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == intStart || i - intStart > 3) return false;
    if (i < text.size() && text[i] == '.') {
        const size_t fracStart = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i == fracStart || i - fracStart > 15) return false;
    }
    // strtod is reached only for text already known to be digits, so its value is below 1000.
    return i == text.size() && std::abs(std::strtod(text.c_str(), nullptr)) <= limit;
}

bool startsWord(const std::string& head, const std::string& word) {
    // True while `head` is a prefix of `word`, that is, while it could still grow into it.
    return word.compare(0, head.size(), head) == 0;
}

// The value as a message may show it: printable ASCII only, cut short.
std::string shown(const std::string& text) {
    std::string out;
    // Non-printable bytes become '?', and only the first 24 bytes are shown, with "..." when more
    // follow.
    for (char c : text.substr(0, kMaxCoordinateBytes)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return text.size() > kMaxCoordinateBytes ? out + "..." : out;
}

}  // namespace

// Returns false so a step can return it directly. Feed checks `problem_` first, so every later
// call is refused too.
bool XmlScan::refuse(const std::string& why) {
    problem_ = "line " + std::to_string(line_) + ": " + why;
    return false;
}

// Attributes that are not coordinates have limit 0 and always pass.
bool XmlScan::checkCoordinate() {
    const double limit = limit_;
    if (limit == 0 || plainDegrees(value_, limit)) return true;
    return refuse(attribute_ + "=\"" + shown(value_) + "\" is no position in degrees (up to " +
                  std::to_string(static_cast<int>(limit)) + ", written as a plain decimal)");
}

// Each item (text run, tag, comment, declaration) is counted against kMaxItemBytes from its own
// start.
void XmlScan::toText() {
    state_ = State::Text;
    itemBytes_ = 0;
}

bool XmlScan::step(char c) {
    switch (state_) {
        case State::Text:
            // '<' starts a new item, so its count restarts.
            if (c == '<') state_ = State::Open, itemBytes_ = 0;
            return true;
        case State::Open:
            if (c == '!') {
                state_ = State::Bang;
                head_.clear();
                return true;
            }
            // The byte after '<' is not consumed here; it is stepped again as the tag's first
            // byte.
            state_ = State::Tag;
            name_.clear();
            nameDone_ = false;
            return step(c);
        case State::Bang:
            // Bytes after "<!" gather until they settle the kind. "<!--" gives a comment and
            // "<!ENTITY" a refusal. "<!DOCTYPE" turns into a declaration at 'D', which begins
            // neither word.
            head_ += c;
            if (head_ == "--") {
                state_ = State::Comment;
                dashes_ = 0;
            } else if (head_ == "ENTITY") {
                return refuse("the extract declares entities, which OpenStreetMap data never does");
            } else if (c == '>') {
                toText();
            } else if (!startsWord(head_, "--") && !startsWord(head_, "ENTITY")) {
                state_ = State::Declaration;
            }
            return true;
        case State::Declaration:
            // A document type's own declarations stand inside it, each in its "<!...>".
            if (c == '>') toText();
            // '<' inside a declaration starts a new item, so an "<!ENTITY" nested in a document
            // type is still caught.
            if (c == '<') state_ = State::Open;
            return true;
        case State::Comment:
            // '>' ends the comment only after two or more dashes directly before it. The count is
            // updated after the test, so the '>' itself resets it.
            if (c == '>' && dashes_ >= 2) toText();
            dashes_ = c == '-' ? dashes_ + 1 : 0;
            return true;
        case State::Tag:
            return tagStep(c);
        case State::Value:
            // Only the quote that opened the value closes it, so an apostrophe inside a
            // double-quoted value is text.
            if (c == quote_) {
                state_ = State::Tag;
                name_.clear();
                return checkCoordinate();
            }
            // Only coordinate values are stored; other values are skipped through runEnd.
            if (limit_ > 0) {
                if (value_.size() > kMaxCoordinateBytes) return checkCoordinate();
                value_ += c;
            }
            return true;
    }
    return true;
}

// Inside a tag: attribute names, "=", and the quotes that open values.
bool XmlScan::tagStep(char c) {
    // For example, in `<node lat = "1">` the name "node" is marked done at the space, and 'l' then
    // starts a new name, "lat". The spaces and '=' keep it done, and the quote opens a value for
    // "lat".
    if (c == '>') {
        toText();
    } else if (c == '"' || c == '\'') {
        state_ = State::Value;
        quote_ = c;
        attribute_ = name_;
        limit_ = coordinateLimit(attribute_);
        value_.clear();
    } else if (space(c) || c == '=') {
        nameDone_ = !name_.empty();
    } else if (c == '/' || c == '?') {
        name_.clear();
    } else {
        // The first byte after a separator starts a fresh name.
        if (nameDone_) name_.clear(), nameDone_ = false;
        if (name_.size() < kMaxNameBytes) name_ += c;
    }
    return true;
}

// The byte that ends a run the scan need not look into (text between tags, a value that is no
// coordinate), or 0 when every byte counts. Most of an extract's bytes are in such runs.
char XmlScan::runEnd() const {
    // In these two states no byte but `end` changes the state, which is why memchr may skip the
    // rest.
    if (state_ == State::Text) return '<';
    if (state_ == State::Value && limit_ == 0) return quote_;
    return 0;
}

bool XmlScan::Feed(const char* data, std::size_t size) {
    if (!problem_.empty()) return false;
    std::size_t i = 0;
    while (i < size) {
        if (const char end = runEnd()) {
            // Skipped bytes count towards the item as if stepped over one by one.
            const std::size_t span = std::min(size - i, kMaxItemBytes - itemBytes_ + 1);
            const char* from = data + i;
            const void* hit = std::memchr(from, end, span);
            const std::size_t run =
                hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - from) : span;
            // Skipped newlines still count, so the line numbers in messages stay right.
            line_ += std::count(from, from + run, '\n');
            itemBytes_ += run;
            i += run;
            if (itemBytes_ > kMaxItemBytes) return refuseBigItem();
            // The chunk ended inside the run; the state is unchanged, so the next Feed keeps
            // skipping.
            if (i == size) break;
        }
        // The byte that ended the run, or any byte when nothing can be skipped, goes through the
        // state machine.
        const char c = data[i++];
        if (c == '\n') ++line_;
        ++itemBytes_;
        if (!step(c)) return false;
        if (itemBytes_ > kMaxItemBytes) return refuseBigItem();
    }
    return true;
}

bool XmlScan::refuseBigItem() {
    return refuse("a comment, tag or text of over 1 MB, which no OpenStreetMap data holds");
}

namespace {

// The packed file, read in pieces and unpacked.
class Unpacker {
  public:
    virtual ~Unpacker() = default;
    // Unpacked bytes into `out`: 0 at the end, -1 when the packing is broken.
    virtual long Read(char* out, std::size_t size) = 0;
    // How far into the packed file reading has got; used only for progress.
    virtual std::uint64_t PackedOffset() const = 0;
};

class GzipUnpacker : public Unpacker {
  public:
    explicit GzipUnpacker(gzFile file) : file_(file) {}
    ~GzipUnpacker() override { gzclose(file_); }
    // gzread gives -1 on error and 0 at the end, which matches Read's contract.
    long Read(char* out, std::size_t size) override {
        return gzread(file_, out, static_cast<unsigned>(size));
    }
    std::uint64_t PackedOffset() const override {
        // A negative gzoffset (an error) is reported as 0.
        return static_cast<std::uint64_t>(std::max(0L, static_cast<long>(gzoffset(file_))));
    }

  private:
    gzFile file_;
};

// bzip2 files may hold several streams one after another, as parallel packers write them.
class Bzip2Unpacker : public Unpacker {
  public:
    explicit Bzip2Unpacker(std::FILE* file) : file_(file) { open(nullptr, 0); }
    ~Bzip2Unpacker() override {
        if (bz_) BZ2_bzReadClose(&error_, bz_);
        std::fclose(file_);
    }
    // A stream end that brings bytes returns them and moves to the next stream for the next call.
    // One that brings none moves on and reads again. Other errors give -1. A null `bz_` (failed
    // open or no streams left) reads as the end.
    long Read(char* out, std::size_t size) override {
        while (bz_) {
            const int n = BZ2_bzRead(&error_, bz_, out, static_cast<int>(size));
            if (error_ == BZ_OK && n > 0) return n;
            if (error_ != BZ_STREAM_END) return error_ == BZ_OK ? 0 : -1;
            if (n > 0) {
                nextStream();
                return n;
            }
            nextStream();
        }
        return 0;
    }
    std::uint64_t PackedOffset() const override {
        return static_cast<std::uint64_t>(std::max(0L, std::ftell(file_)));
    }

  private:
    void open(void* unused, int count) {
        bz_ = BZ2_bzReadOpen(&error_, file_, 0, 0, unused, count);
        if (error_ != BZ_OK) bz_ = nullptr;
    }
    // Bytes read past the finished stream's end live in the handle's buffer, so they are copied
    // before the close and fed to the next open. When there are none, one byte is read to tell the
    // file's real end from a stream that ended on a buffer boundary.
    void nextStream() {
        void* unused = nullptr;
        int count = 0;
        BZ2_bzReadGetUnused(&error_, bz_, &unused, &count);
        std::string rest(static_cast<const char*>(unused), static_cast<std::size_t>(count));
        BZ2_bzReadClose(&error_, bz_);
        bz_ = nullptr;
        // Nothing left and the file at its end: `bz_` stays null, so Read reports the end.
        if (rest.empty() && std::feof(file_)) return;
        if (rest.empty()) {
            const int c = std::fgetc(file_);
            if (c == EOF) return;
            rest += static_cast<char>(c);
        }
        open(rest.data(), static_cast<int>(rest.size()));
    }

    std::FILE* file_;
    BZFILE* bz_ = nullptr;
    int error_ = BZ_OK;
};

// Null when the file cannot be opened. Plain and Gzip both take the zlib path.
std::unique_ptr<Unpacker> openUnpacker(const std::string& path, XmlPacking packing) {
    if (packing == XmlPacking::Bzip2) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        return file ? std::make_unique<Bzip2Unpacker>(file) : nullptr;
    }
    // zlib passes a file that is not gzip through unchanged.
    gzFile file = gzopen(path.c_str(), "rb");
    return file ? std::make_unique<GzipUnpacker>(file) : nullptr;
}

}  // namespace

Outcome CheckXmlExtract(const std::string& path, XmlPacking packing,
                        const std::function<void(int percent)>& progress) {
    const std::string head = "The extract " + path;
    const auto refused = [&](const std::string& why) { return ::Problem{path, 0, head + why}; };
    std::unique_ptr<Unpacker> in = openUnpacker(path, packing);
    if (!in) return refused(" cannot be opened.");
    // The packed size comes from a second handle seeked to the end. When it cannot be found it
    // stays 0, which leaves the floor as the limit and turns off progress.
    std::FILE* sized = std::fopen(path.c_str(), "rb");
    std::uint64_t packedSize = 0;
    if (sized) {
        if (std::fseek(sized, 0, SEEK_END) == 0)
            packedSize = static_cast<std::uint64_t>(std::max(0L, std::ftell(sized)));
        std::fclose(sized);
    }
    // For example, 1 MB packed allows 100 MB unpacked. 100 KB packed would allow 10 MB, so the 16
    // MB floor applies.
    const std::uint64_t limit = std::max(kUnpackFloorBytes, packedSize * kMaxUnpackRatio);
    XmlScan scan;
    std::string buffer(kChunkBytes, '\0');
    std::uint64_t unpacked = 0;
    for (;;) {
        const long n = in->Read(buffer.data(), buffer.size());
        if (n < 0) return refused(" cannot be read as OpenStreetMap data: its packing is damaged.");
        if (n == 0) break;
        unpacked += static_cast<std::uint64_t>(n);
        // Plain files are scanned whatever their size; only packed ones are capped.
        if (packing != XmlPacking::Plain && unpacked > limit)
            return refused(" unpacks to over " + std::to_string(limit >> 20) + " MB, more than " +
                           std::to_string(kMaxUnpackRatio) +
                           " times its size, which OpenStreetMap data never does.");
        if (!scan.Feed(buffer.data(), static_cast<std::size_t>(n)))
            return refused(" cannot be read as OpenStreetMap data: " + scan.Problem() + ".");
        // The unpacked total is unknown ahead of time, so progress follows the packed offset, held
        // to at most 100.
        if (progress && packedSize > 0)
            progress(static_cast<int>(std::min<std::uint64_t>(100, in->PackedOffset() * 100 / packedSize)));
    }
    // An empty Outcome means the extract passed.
    return {};
}

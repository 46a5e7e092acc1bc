#pragma once
#include <optional>
#include <string>

class QPrinter;

// A PDF printed into a temporary file and only then written over its target through the safe writer,
// so a print that fails half-way (a full disk, a folder or a read-only place where the file should go)
// never leaves a cut-short file or replaces a good one, and the reason is known: QPrinter itself only
// says that it failed.
class PdfFile {
  public:
    // Sets `printer` to write a PDF on Letter paper into the temporary file.
    PdfFile(QPrinter& printer, std::string target);
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    const std::string& Target() const { return target_; }
    // After the document has ended: checks that the temporary file holds a whole PDF and writes it over
    // the target. The reason when it could not ("No space left on device", "Is a directory").
    std::optional<std::string> Commit();

  private:
    std::string target_;
    std::string temp_;
};

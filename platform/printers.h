#pragma once
#include <QPageLayout>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pdf_file.h"

class QImage;
class QPrinter;
class Dialogs;
struct Session;

// What the printing system says about one installed printer.
struct PrinterFacts {
    std::string name;
    double pageWidth = 8.5;  // inches, as the printer's default page stands
    double pageHeight = 11;
    double dpi = 600;
    bool isDefault = false;
};

// The installed printers, or nothing when the printing system fails to answer.
using PrinterProbe = std::function<std::optional<std::vector<PrinterFacts>>()>;

// The printers of this computer (through Qt's print support).
PrinterProbe SystemPrinterProbe();

// A document being printed: paint on `printer`, then hand the job back to Printers::Finish.
struct PrintJob {
    std::unique_ptr<QPrinter> printer;
    std::string pdfPath;           // where the built-in PDF printer writes; empty for a real printer
    std::unique_ptr<PdfFile> pdf;  // the built-in printer's file until Finish puts it in place
};

// The installed printers plus the built-in "PDF file" printer, which writes each document as a PDF
// file into the listing directory and says where. A printer is therefore always present unless the
// printing system itself fails.
class Printers {
  public:
    static constexpr const char* kPdfPrinter = "PDF file";

    Printers(Session& session, Dialogs& dialogs, PrinterProbe probe = SystemPrinterProbe());
    ~Printers();

    // Asks the printing system; false when it failed. Afterwards the default printer is chosen: the
    // system's default, else the first installed one, else "PDF file".
    bool Probe();

    std::vector<std::string> Names() const;
    const std::string& Current() const { return current_; }
    // Chooses another printer by name; false when there is none of that name.
    bool Select(const std::string& name);
    // Facts of the chosen printer (the PDF printer: Letter at 1200 dots per inch).
    PrinterFacts CurrentFacts() const;

    // Starts a document on the chosen printer; nothing (and the user told) when it cannot start.
    std::optional<PrintJob> Begin(const std::string& documentName, QPageLayout::Orientation orientation);
    // Ends the document; for the PDF printer tells the user where the file is.
    void Finish(PrintJob& job);

    // Prints an image on one page, as large as the page allows with its proportions kept.
    bool PrintImage(const QImage& image, const std::string& documentName,
                    QPageLayout::Orientation orientation);

    // A new file name in the listing directory for a document: its name made safe, then "-N" when a
    // file of that name exists already.
    std::string PdfPathFor(const std::string& documentName) const;

  private:
    Session& session_;
    Dialogs& dialogs_;
    PrinterProbe probe_;
    std::vector<PrinterFacts> installed_;
    std::string current_ = kPdfPrinter;
};

/*
 * Lists the printers that Qt reports plus a built-in PDF printer, keeps the chosen one, and opens
 * print jobs on it. Probe fills installed_ from the probe function and picks the current printer;
 * Names, Select and CurrentFacts read installed_ with the PDF entry added. Begin builds a QPrinter
 * for the current printer; for the PDF printer it also picks a free path in the listing directory
 * and wraps the printer in a PdfFile. Finish commits that file and tells the user the outcome, and
 * PrintImage wraps Begin and Finish around one scaled image.
 */
#include "platform/printers.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <filesystem>

#include "common/platform_api.h"
#include "common/session.h"
#include "common/textfile.h"
#include "platform/error_box.h"

namespace {

constexpr double kPdfDpi = 1200;

// Only name and resolution are set; the page keeps PrinterFacts' default size.
PrinterFacts pdfFacts() {
    PrinterFacts f;
    f.name = Printers::kPdfPrinter;
    f.dpi = kPdfDpi;
    return f;
}

// A document's name as a file name that reads as the name does: "&" becomes "and", and each run of
// blanks and other characters a file name had better not hold becomes one "_" ("Speed vs Grade &
// Power" gives Speed_vs_Grade_and_Power, not Speed_vs_Grade___Power).
std::string safeFileName(const std::string& name) {
    std::string out;
    bool gap = false;
    // An underscore is written only before a word that follows a gap and only when something
    // precedes it, so leading and trailing gaps vanish: "  A & B " gives "A_and_B".
    auto add = [&](const std::string& word) {
        if (gap && !out.empty()) out += '_';
        gap = false;
        out += word;
    };
    // Bytes outside ASCII letters, digits, '-' and '_' (including each byte of a non-ASCII
    // character) count as gaps.
    for (char c : name) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_';
        if (keep)
            add(std::string(1, c));
        else if (c == '&') {
            gap = true;
            add("and");
            gap = true;
        } else
            gap = true;
    }
    // A name with no usable characters falls back to a fixed name.
    return out.empty() ? std::string("Routewright") : out;
}

}  // namespace

PrinterProbe SystemPrinterProbe() {
    return []() -> std::optional<std::vector<PrinterFacts>> {
        std::vector<PrinterFacts> out;
        const QString defaultName = QPrinterInfo::defaultPrinterName();
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
            PrinterFacts f;
            f.name = info.printerName().toStdString();
            f.isDefault = info.printerName() == defaultName;
            QPageSize page = info.defaultPageSize();
            // An invalid default page is taken as Letter.
            if (!page.isValid()) page = QPageSize(QPageSize::Letter);
            const QSizeF inches = page.size(QPageSize::Inch);
            f.pageWidth = inches.width();
            f.pageHeight = inches.height();
            QList<int> resolutions = info.supportedResolutions();
            // Takes the highest resolution the printer lists, or 600 when it lists none.
            f.dpi = resolutions.isEmpty() ? 600 : *std::max_element(resolutions.begin(), resolutions.end());
            // One printer with a non-positive page size or resolution makes the whole probe return
            // nothing, which Probe counts as a failure of the printing system.
            if (f.pageWidth <= 0 || f.pageHeight <= 0 || f.dpi <= 0) return std::nullopt;
            out.push_back(f);
        }
        return out;
    };
}

Printers::Printers(Session& session, Dialogs& dialogs, PrinterProbe probe)
    : session_(session), dialogs_(dialogs), probe_(std::move(probe)) {}

Printers::~Printers() = default;

bool Printers::Probe() {
    // A missing probe function also counts as a failure.
    auto found = probe_ ? probe_() : std::nullopt;
    installed_.clear();
    // Reset before the result is checked, so after a failure only the PDF printer remains and it
    // is current.
    current_ = kPdfPrinter;
    if (!found) return false;
    installed_ = *found;
    if (!installed_.empty()) current_ = installed_.front().name;
    // A printer marked default overrides the first one; if several are marked, the last of them
    // wins.
    for (const PrinterFacts& f : installed_)
        if (f.isDefault) current_ = f.name;
    return true;
}

std::vector<std::string> Printers::Names() const {
    std::vector<std::string> names;
    for (const PrinterFacts& f : installed_) names.push_back(f.name);
    names.push_back(kPdfPrinter);
    return names;
}

bool Printers::Select(const std::string& name) {
    // Names always ends with the PDF printer, so selecting it by name always succeeds.
    for (const std::string& n : Names())
        if (n == name) {
            current_ = name;
            return true;
        }
    return false;
}

PrinterFacts Printers::CurrentFacts() const {
    for (const PrinterFacts& f : installed_)
        if (f.name == current_) return f;
    // The PDF printer, and any name not installed, gets the PDF facts.
    return pdfFacts();
}

std::string Printers::PdfPathFor(const std::string& documentName) const {
    const std::string base = safeFileName(documentName);
    std::string path = session_.ListingPath(base + ".pdf");
    // Tries base.pdf, then base-2.pdf, base-3.pdf, and so on, until no file of that name exists;
    // nothing is created here.
    for (int n = 2; FileExists(path); ++n)
        path = session_.ListingPath(base + "-" + std::to_string(n) + ".pdf");
    return path;
}

std::optional<PrintJob> Printers::Begin(const std::string& documentName,
                                        QPageLayout::Orientation orientation) {
    PrintJob job;
    if (current_ == kPdfPrinter) {
        job.pdfPath = PdfPathFor(documentName);
        std::error_code ec;
        // The error_code form throws nothing; Begin goes on whatever the outcome.
        std::filesystem::create_directories(std::filesystem::path(job.pdfPath).parent_path(), ec);
        job.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The PdfFile is made after the QPrinter, which it sets up; the document name and
        // orientation below are set after it.
        job.pdf = std::make_unique<PdfFile>(*job.printer, job.pdfPath);
    } else {
        job.printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(QString::fromStdString(current_)),
                                                 QPrinter::HighResolution);
    }
    job.printer->setDocName(QString::fromStdString(documentName));
    job.printer->setPageOrientation(orientation);
    // An invalid printer ends the start here with an error shown, and the job and its printer are
    // destroyed.
    if (!job.printer->isValid()) {
        Report_Error(dialogs_, "Print", rw_errors::PathAccess());
        return std::nullopt;
    }
    return job;
}

void Printers::Finish(PrintJob& job) {
    if (!job.pdf) return;
    // Only PDF jobs reach here; Commit returns a reason when the file could not be put in place.
    if (const auto error = job.pdf->Commit())
        Report_Error(dialogs_, "Print", rw_errors::PathAccess(job.pdfPath + ": " + *error));
    else
        dialogs_.Message("The printout was written to\n" + job.pdfPath, MsgButtons::Ok, MsgIcon::Information,
                         kDefaultTitle);
}

bool Printers::PrintImage(const QImage& image, const std::string& documentName,
                          QPageLayout::Orientation orientation) {
    auto job = Begin(documentName, orientation);
    if (!job) return false;
    QPainter painter;
    // begin fails when the printer's output cannot be opened; the job is then dropped without
    // Finish.
    if (!painter.begin(job->printer.get())) {
        job->pdfPath.clear();
        Report_Error(dialogs_, "Print", rw_errors::PathAccess());
        return false;
    }
    // The viewport is the page in device pixels; a 1000x500 image on a 9000x12000 viewport scales
    // to 9000x4500, drawn from the page's top-left corner.
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), image);
    painter.end();
    Finish(*job);
    return true;
}

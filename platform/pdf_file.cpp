/*
 * Points a QPrinter's output at a temporary Letter-size PDF. Commit copies that file to the target
 * only when it is complete, returning nothing on success or a message. The temporary file is
 * removed on destruction whether or not it was committed.
 */
#include "platform/pdf_file.h"

#include <unistd.h>

#include <QPageSize>
#include <QPrinter>
#include <atomic>
#include <filesystem>

#include "common/file_read.h"
#include "common/file_write.h"

namespace {

// The process id and a per-process counter keep the names distinct across processes and across
// calls.
std::string freshTempName() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    return (dir /
            ("routewright-print-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".pdf"))
        .string();
}

// A PDF ends with its end-of-file marker (and perhaps a line end); a cut-short one does not.
bool isWholePdf(const std::string& bytes) {
    const size_t mark = bytes.rfind("%%EOF");
    // Example: a file ending "%%EOF\n" leaves 6 bytes from the mark, within the 8 allowed for a
    // line end.
    return bytes.compare(0, 5, "%PDF-") == 0 && mark != std::string::npos && bytes.size() - mark <= 8;
}

}  // namespace

PdfFile::PdfFile(QPrinter& printer, std::string target) : target_(std::move(target)), temp_(freshTempName()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(temp_));
    printer.setPageSize(QPageSize(QPageSize::Letter));
}

PdfFile::~PdfFile() {
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
}

std::optional<std::string> PdfFile::Commit() {
    ReadFailure why;
    const auto bytes = ReadWholeFile(temp_, &why);
    if (!bytes) return "the PDF could not be made: " + temp_ + " " + why.what;
    if (!isWholePdf(*bytes)) return "the PDF could not be made whole in " + temp_;
    // The atomic write leaves the target either as it was or whole.
    if (Outcome written = WriteFileAtomic(target_, *bytes); !written.ok()) return written.problem().text;
    return std::nullopt;
}

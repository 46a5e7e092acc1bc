#pragma once
#include <string>

#include "common/problem.h"

// Error numbers and texts as the error box shows them.
struct RwError {
    int number = 0;
    std::string text;
};

namespace rw_errors {
inline RwError FileNotFound() {
    return {53, "File not found"};
}
inline RwError PathAccess() {
    return {75, "Path/File access error"};
}
// With the system's reason, e.g. "Path/File access error: No space left on device".
inline RwError PathAccess(const std::string& reason) {
    return reason.empty() ? PathAccess() : RwError{75, "Path/File access error: " + reason};
}
inline RwError DivisionByZero() {
    return {11, "Division by zero"};
}
inline RwError Overflow() {
    return {6, "Overflow"};
}
inline RwError SubscriptOutOfRange() {
    return {9, "Subscript out of range"};
}
inline RwError TypeMismatch() {
    return {13, "Type mismatch"};
}
inline RwError DiskFull() {
    return {61, "Disk full"};
}
inline RwError InputPastEnd() {
    return {62, "Input past end of file"};
}
}  // namespace rw_errors

// The text of the error box: four lines joined by carriage returns.
std::string ErrorReportText(const std::string& procedure, const RwError& error);

// The error as a problem whose text is the error box's (platform/error_box.h shows it). `file` names the
// file concerned, when there is one.
Problem ErrorProblem(const std::string& procedure, const RwError& error,
                     const std::string& file = std::string());

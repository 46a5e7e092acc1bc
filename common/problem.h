#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>

// Why a file could not be read or written, or a step not done: the file (name or full path; empty when
// no file is concerned), the 1-based line where the fault shows (0 for the file as a whole) and the text
// the user is shown.
struct Problem {
    std::string file;
    int line = 0;
    std::string text;
};

// A value, or the problem that kept it from being made. Callers ask ok() by name: no conversion to bool,
// which would read backwards next to code where a present problem is the true case.
template <class T>
class Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Problem problem) : state_(std::move(problem)) {}
    bool ok() const { return state_.index() == 0; }
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    // The value, or `fallback` where a problem does not matter to the caller.
    T value_or(T fallback) const { return ok() ? value() : std::move(fallback); }
    const Problem& problem() const { return std::get<1>(state_); }

  private:
    std::variant<T, Problem> state_;
};

// Done, or the problem that stopped it.
class Outcome {
  public:
    Outcome() = default;
    Outcome(Problem problem) : problem_(std::move(problem)) {}
    bool ok() const { return !problem_; }
    const Problem& problem() const { return *problem_; }

  private:
    std::optional<Problem> problem_;
};

// "Line 12: <text>", the line the message boxes add below their first line.
inline std::string ProblemLineText(const Problem& p) {
    return "Line " + std::to_string(p.line) + ": " + p.text;
}

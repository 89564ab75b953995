/*
 * Sorts a failure into kinds by searching its message for fixed words. Attempt::except passes a
 * stored exception to handleFailure, which takes out the message, resolves it into a set of kinds,
 * and then either calls the handler or throws the same exception on to the caller.
 */
#include "dormant/core/try.hpp"

namespace zindle {
namespace {

struct Pattern {
    std::string_view words; ///< anywhere in the message
    std::string_view kind;
};

constexpr Pattern patterns[]{
    {"concatenat", "ConcatenationError"},
    {"arithmetic", "ArithmeticError"},
    {"call", "CallError"},
    {"bad argument", "BadArgumentError"},
    {"generator", "GeneratorError"},
    {"expected", "ValueKindError"},
    {"absent", "AbsentValueError"},
    {"table", "TableError"},
    {"number", "NumberError"},
    {"text", "TextError"},
    {"local", "LocalVariableError"},
    {"global", "GlobalVariableError"},
    {"assertion", "AssertionError"},
    {"environment", "EnvironmentError"},
    {"compar", "ComparisonError"},
};

std::string messageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

} // namespace

// Tries each pattern, so one message can have several kinds: "bad argument to call" gives
// GenericError, CallError and BadArgumentError. The search heeds upper and lower case.
ExceptionKinds ExceptionTable::resolve(std::string_view message) {
    ExceptionKinds kinds{GenericError};
    for (const auto& [words, kind] : patterns)
        if (message.find(words) != std::string_view::npos)
            kinds.insert(kind);
    return kinds;
}

// Needs a failure that is not null, since rethrowing a null pointer is undefined; Attempt::except
// tests for that first.
void handleFailure(const std::exception_ptr& failure, std::string_view kind,
                   const ExceptionHandler& handler) {
    const std::string message = messageOf(failure);
    const ExceptionKinds kinds = ExceptionTable::resolve(message);
    if (!kinds.contains(kind))
        std::rethrow_exception(failure);
    handler(kind, kinds, message);
}

} // namespace zindle

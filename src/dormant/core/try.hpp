// A protected call whose failure is handled by the kinds that its message names:
//
//     try_(divide, 1, 0).except("ArithmeticError", [](auto kind, const auto& kinds, auto message) { ... });
//
// The work is compiled code: there is no source text to compile first, and it sees only what it is given.
#pragma once

#include <array>
#include <concepts>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace zindle {

using ExceptionKinds = std::set<std::string_view>;

inline constexpr struct ExceptionTable {
    /// The kind of every failure.
    static constexpr std::string_view GenericError = "GenericError";

    [[nodiscard]] static ExceptionKinds resolve(std::string_view message);
    /// A kind needs no declaring: any name stands for itself.
    constexpr std::string_view operator[](std::string_view name) const { return name; }
} Exceptions;

using ExceptionHandler =
    std::function<void(std::string_view kind, const ExceptionKinds& kinds, std::string_view message)>;

/// Calls the handler when the failure is of that kind, and throws the failure again when it is not.
void handleFailure(const std::exception_ptr& failure, std::string_view kind, const ExceptionHandler& handler);

/// The outcome of a protected call. The result that its operations give is absent after a failure.
template <class Result>
struct Attempt {
    std::optional<Result> result;
    std::exception_ptr failure;

    std::optional<Result> operator()() const { return result; }

    std::optional<Result> except(std::string_view kind, const ExceptionHandler& handler) const {
        if (failure)
            handleFailure(failure, kind, handler);
        return result;
    }
    std::optional<Result> except(const ExceptionHandler& handler) const {
        return except(ExceptionTable::GenericError, handler);
    }
    /// A list of one handler stands for that handler.
    std::optional<Result> except(const std::array<ExceptionHandler, 1>& handler) const {
        return except(handler[0]);
    }
    /// Gives an operation that takes the handler.
    [[nodiscard]] auto except(std::string_view kind) const {
        return [attempt = *this, kind = std::string(kind)](const ExceptionHandler& handler) {
            return attempt.except(kind, handler);
        };
    }
};

/// Runs the work at once. Work that gives nothing has an empty record for its result.
template <class Work, class... Args>
requires std::invocable<Work, Args...>
auto try_(Work&& work, Args&&... args) {
    using Given = std::invoke_result_t<Work, Args...>;
    Attempt<std::conditional_t<std::is_void_v<Given>, std::monostate, std::decay_t<Given>>> attempt;
    try {
        if constexpr (std::is_void_v<Given>) {
            std::invoke(std::forward<Work>(work), std::forward<Args>(args)...);
            attempt.result.emplace();
        } else {
            attempt.result = std::invoke(std::forward<Work>(work), std::forward<Args>(args)...);
        }
    } catch (...) {
        attempt.failure = std::current_exception();
    }
    return attempt;
}

/// A list of one operation stands for that operation.
template <class Work, class... Args>
auto try_(const std::array<Work, 1>& work, Args&&... args) {
    return try_(work[0], std::forward<Args>(args)...);
}

} // namespace zindle

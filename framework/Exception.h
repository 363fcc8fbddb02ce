#pragma once
// The library's exception classes: the general exception every error path
// raises, and the silent abort exception.
#include <exception>
#include <string>

namespace Kelrune {

// The general exception. what() and Message() both give the message text.
class Exception : public std::exception {
public:
    explicit Exception(std::string Msg) : FMessage(std::move(Msg)) {}
    const char* what() const noexcept override { return FMessage.c_str(); }
    const std::string& Message() const noexcept { return FMessage; }

private:
    std::string FMessage;
};

// Raised to leave an operation quietly; callers that show errors skip it.
class EAbort : public Exception {
public:
    using Exception::Exception;
    EAbort() : Exception("Operation aborted") {}
};

} // namespace Kelrune

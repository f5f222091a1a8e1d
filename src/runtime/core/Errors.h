#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// The runtime's one family of exceptions. A caller's mistake that the app's
// rules call an error is thrown as one of these, each with a readable message.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NullReferenceError : public Error {
public:
    explicit NullReferenceError(
        const std::string& what = "Object reference not set to an instance of an object.")
        : Error(what) {}
};

class FormatError : public Error {
public:
    using Error::Error;
};

class OverflowError : public Error {
public:
    using Error::Error;
};

class DivideByZeroError : public Error {
public:
    explicit DivideByZeroError(const std::string& what = "Attempted to divide by zero.")
        : Error(what) {}
};

class OutOfRangeError : public Error {
public:
    using Error::Error;
};

class ArgumentError : public Error {
public:
    ArgumentError(std::string argument, const std::string& what)
        : Error(what + " (argument '" + argument + "')"), m_argument(std::move(argument)) {}
    const std::string& Argument() const { return m_argument; }

private:
    std::string m_argument;
};

class DuplicateKeyError : public Error {
public:
    using Error::Error;
};

class InvalidOperationError : public Error {
public:
    using Error::Error;
};

}  // namespace rt

#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace gobble {

/// The calls that led to the place where it was made. Cheap to take; names are looked up only by ToString.
class StackTrace {
public:
    StackTrace();
    std::string ToString() const;

private:
    std::vector<void*> _frames;
};

/// An exception that remembers where it was thrown, so that the log can show that place.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    const StackTrace& Trace() const { return _trace; }

private:
    StackTrace _trace;
};

/// The call is not allowed in the present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// An argument is wrong or out of range.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// A scene or an asset is wrong. The message has the form "file:line: cause".
class DataError : public Error {
public:
    using Error::Error;
};

/// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace gobble

#pragma once

#include <exception>
#include <string>

namespace gobble::velora {

/// The message of an exception; empty for none.
std::string MessageOf(const std::exception_ptr& exception);

/// An exception made only to be attached to an error line.
std::exception_ptr MakeException(const std::string& message);

}  // namespace gobble::velora

/*
 * Converts between exception pointers and message texts.
 */
#include "velora/core/Exceptions.h"

#include "engine/core/Error.h"

namespace gobble::velora {

std::string MessageOf(const std::exception_ptr& exception) {
    // Rethrowing a null pointer is undefined, so it is sorted out first.
    if (!exception) return {};
    try {
        // The type behind the pointer shows only by throwing and catching it.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

std::exception_ptr MakeException(const std::string& message) {
    return std::make_exception_ptr(Error(message));
}

}  // namespace gobble::velora

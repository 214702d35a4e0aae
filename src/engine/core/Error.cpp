/*
 * Captures return addresses with backtrace, resolves them through dladdr, and shares one demangler
 * between traces and type names.
 */
#include "engine/core/Error.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace gobble {
namespace {

constexpr int kMaxFrames = 32;

std::string Demangle(const char* symbol) {
    // The demangler allocates with malloc, hence std::free. It returns null for names that are not
    // mangled, which are then kept unchanged.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : symbol;
}

}  // namespace

StackTrace::StackTrace() : _frames(kMaxFrames) {
    _frames.resize(backtrace(_frames.data(), kMaxFrames));
    // Drops the constructor's own frame.
    if (!_frames.empty()) _frames.erase(_frames.begin());
}

std::string StackTrace::ToString() const {
    std::string text;
    for (void* frame : _frames) {
        Dl_info info{};
        if (dladdr(frame, &info) == 0 || !info.dli_sname) continue;
        const std::string name = Demangle(info.dli_sname);
        if (!name.starts_with("std::")) text += name + '\n';
    }
    return text;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    // Searches only up to the first '<', so "a::B<c::D>" gives "B<c::D>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace gobble

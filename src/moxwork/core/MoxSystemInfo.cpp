#include "moxwork/core/MoxSystemInfo.h"

#include <string_view>
#include <typeinfo>

#include "engine/core/Error.h"
#include "moxwork/core/MoxBaseScenario.h"

namespace gobble::mox {
namespace {

constexpr std::string_view kSuffix = "System";

std::string DisplayName(const ISystem& system) {
    if (const auto* scenario = dynamic_cast<const MoxBaseScenario*>(&system)) return scenario->Name;

    std::string name = TypeName(typeid(system));
    if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
    return name;
}

}  // namespace

MoxSystemInfo::MoxSystemInfo(std::shared_ptr<ISystem> aSystem)
    : _system(std::move(aSystem)), _systemName(DisplayName(*_system)) {}

void MoxSystemInfo::AddDuration(double aDuration) {
    if (aDuration < _min || _min == 0.0) {
        _min = aDuration;
    } else if (aDuration > _max) {
        _max = aDuration;
    }
    _accumulated += aDuration;
    ++_sampleCount;
}

void MoxSystemInfo::ResetDurations() {
    _accumulated = 0.0;
    _sampleCount = 0;
}

}  // namespace gobble::mox

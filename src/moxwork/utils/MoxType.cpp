/*
 * Holds the registry of classes and looks up their members by name at run time. A value finds its
 * class by the run-time type of its object, then runs the getter stored under the member's name.
 */
#include "moxwork/utils/MoxType.h"

#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "engine/core/Error.h"

namespace gobble::mox {
namespace {

// A deque, because adding at its end leaves existing elements in place: the references and
// pointers handed out stay valid as more classes register.
std::deque<MoxType>& Types() {
    static std::deque<MoxType> types;
    return types;
}

[[noreturn]] void FailNoMember(std::string_view type, std::string_view member) {
    throw ArgumentError(fmt::format("Type {} has no readable member {}", type, member));
}

}  // namespace

MoxValue MoxValue::Member(std::string_view aName) const {
    // An empty handle has a null address and the type void, so this check has to come before the
    // type lookup.
    if (!_object.address) throw ArgumentError(fmt::format("There is no object to read {} from", aName));
    const MoxType* type = MoxType::Find(*_object.type);
    if (!type) FailNoMember(TypeName(*_object.type), aName);
    const auto member = type->_members.find(aName);
    if (member == type->_members.end()) FailNoMember(type->_fullName, aName);
    return member->second(*this);
}

const MoxType* MoxType::Find(std::string_view aFullName) {
    // A linear search in order of registration, so the first of two classes with the same name
    // wins.
    const auto found = std::ranges::find(Types(), aFullName, &MoxType::_fullName);
    return found == Types().end() ? nullptr : &*found;
}

const MoxType* MoxType::Find(std::type_index aId) {
    const auto found = std::ranges::find(Types(), aId, &MoxType::_id);
    return found == Types().end() ? nullptr : &*found;
}

MoxValue MoxType::StaticMember(std::string_view aName) const {
    const auto member = _statics.find(aName);
    if (member == _statics.end()) FailNoMember(_fullName, aName);
    return member->second();
}

MoxType& MoxType::Add(std::string aFullName, std::type_index aId) {
    return Types().emplace_back(MoxType(std::move(aFullName), aId));
}

}  // namespace gobble::mox

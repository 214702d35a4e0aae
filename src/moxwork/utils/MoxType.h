#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace gobble::mox {

/// A value whose type is known only at run time. It refers to the original, or keeps a getter's result alive.
class MoxValue {
public:
    /// `aOwner` is whatever has to stay alive for the reference to hold.
    template <class T>
    static MoxValue Borrow(const T& aValue, std::shared_ptr<const void> aOwner = nullptr) {
        MoxValue value({&aValue, &typeid(T)}, std::move(aOwner));
        value._object = Follow(aValue);
        return value;
    }

    template <class T>
    static MoxValue Keep(T aValue) {
        const auto kept = std::make_shared<const T>(std::move(aValue));
        return Borrow(*kept, kept);
    }

    /// Throws `std::bad_cast` unless the value is exactly a T.
    template <class T>
    const T& As() const {
        if (*_declared.type != typeid(T)) throw std::bad_cast();
        return *static_cast<const T*>(_declared.address);
    }

    /// A property or else a field of the object's run-time type. Throws if there is no such member or no object.
    MoxValue Member(std::string_view aName) const;

private:
    /// Something in memory, and its type.
    struct Place {
        const void* address;
        const std::type_info* type;
    };

    MoxValue(Place aDeclared, std::shared_ptr<const void> aOwner)
        : _declared(aDeclared), _object(aDeclared), _owner(std::move(aOwner)) {}

    template <class T>
    static Place Follow(const T& aValue) {
        if constexpr (std::is_polymorphic_v<T>) {
            return {dynamic_cast<const void*>(&aValue), &typeid(aValue)};
        } else {
            return {&aValue, &typeid(T)};
        }
    }

    template <class T>
    static Place Follow(const Ref<T>& aRef) {
        return aRef ? Follow(*aRef.GetTracked()) : Place{nullptr, &typeid(void)};
    }

    template <class T>
    static Place Follow(const std::shared_ptr<T>& aPointer) {
        return aPointer ? Follow(*aPointer) : Place{nullptr, &typeid(void)};
    }

    friend class MoxType;

    Place _declared;
    Place _object;  // what a handle points at; otherwise the value itself
    std::shared_ptr<const void> _owner;
};

/// The readable members of a class, for lookups by name. Only registered classes can be found.
class MoxType {
public:
    /// Takes in the fields of the class's `RECORD_FIELDS`, but not the private ones (those with an underscore).
    template <class T>
    static MoxType& Register(std::string aFullName) {
        MoxType& type = Add(std::move(aFullName), typeid(T));
        if constexpr (Reflected<T>) {
            ForEachFieldOf<T>([&](std::string_view name, auto field) {
                if (!name.starts_with('_')) type._members.try_emplace(std::string(name), MakeGetter<T>(field));
            });
        }
        return type;
    }

    /// Null when there is no such class.
    static const MoxType* Find(std::string_view aFullName);

    /// T is the registered class, and the getter one of its methods or a function of it. Hides a field of that name.
    template <class T, class Function>
    MoxType& Property(std::string aName, Function aGetter) {
        if (_id != typeid(T)) throw std::bad_cast();
        _members.insert_or_assign(std::move(aName), MakeGetter<T>(std::move(aGetter)));
        return *this;
    }

    template <class Function>
    MoxType& Static(std::string aName, Function aGetter) {
        _statics.insert_or_assign(std::move(aName), [aGetter] { return MoxValue::Keep(aGetter()); });
        return *this;
    }

    const std::string& FullName() const { return _fullName; }
    std::type_index Id() const { return _id; }
    /// Throws if there is no such member.
    MoxValue StaticMember(std::string_view aName) const;

private:
    friend class MoxValue;

    using Getter = std::function<MoxValue(const MoxValue& object)>;

    MoxType(std::string aFullName, std::type_index aId) : _fullName(std::move(aFullName)), _id(aId) {}

    static MoxType& Add(std::string aFullName, std::type_index aId);
    static const MoxType* Find(std::type_index aId);

    template <class T, class Function>
    static Getter MakeGetter(Function aRead) {
        return [aRead](const MoxValue& object) {
            decltype(auto) result = std::invoke(aRead, *static_cast<const T*>(object._object.address));
            if constexpr (std::is_reference_v<decltype(result)>) {
                return MoxValue::Borrow(result, object._owner);
            } else {
                return MoxValue::Keep(std::move(result));
            }
        };
    }

    std::string _fullName;
    std::type_index _id;
    std::map<std::string, Getter, std::less<>> _members;
    std::map<std::string, std::function<MoxValue()>, std::less<>> _statics;
};

}  // namespace gobble::mox

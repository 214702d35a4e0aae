/*
 * Gives each Tracked object a numbered slot through which Refs learn whether it still lives.
 * Construction takes a free slot, and expiry raises the slot's generation before freeing it, so
 * old handles stay dead after reuse.
 */
#include "engine/core/Ref.h"

#include <fmt/format.h>

#include "engine/core/Error.h"

namespace gobble {
namespace {

struct SlotTable {
    std::vector<detail::Slot> slots{1};
    std::vector<uint32_t> free;
};

SlotTable& Table() {
    static auto& table = *new SlotTable;  // never destroyed: static objects are tracked too
    return table;
}

}  // namespace

detail::Slot* detail::slots = nullptr;

void detail::ThrowDeadRef(bool wasSet, const std::type_info& pointerType) {
    std::string type = TypeName(pointerType);
    // Drops the "*" that ends the pointer type's name.
    type.pop_back();
    throw InvalidOperationError(wasSet ? fmt::format("The {} has been destroyed but is still used", type)
                                       : fmt::format("An empty reference to a {} is used", type));
}

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growing the vector may move its storage, so the raw pointer that handles read must
        // follow.
        detail::slots = table.slots.data();
    }
    const uint32_t index = table.free.back();
    table.free.pop_back();
    table.slots[index].target = this;
    _handle = {index, table.slots[index].generation};
}

Tracked::~Tracked() {
    ExpireRefs();
}

void Tracked::ExpireRefs() {
    // The destructor comes here again after an early call; the slot must not be freed twice.
    if (!_handle.IsAlive()) return;
    detail::Slot& slot = detail::slots[_handle.index];
    slot.target = nullptr;
    ++slot.generation;
    Table().free.push_back(_handle.index);
}

}  // namespace gobble

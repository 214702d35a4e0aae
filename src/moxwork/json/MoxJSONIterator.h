#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace gobble::mox {

/// Walks the members of a container node, and throws when the container has been changed under it.
template <class Member>
class MoxJSONIterator {
public:
    /// Marks the end of a walk.
    struct End {};

    MoxJSONIterator(std::vector<Member> members, const unsigned& version)
        : _members(std::move(members)), _version(version), _versionAtStart(version) {}

    const Member& operator*() const { return _members[_index]; }
    bool operator==(End) const { return _index == _members.size(); }

    MoxJSONIterator& operator++() {
        if (_version != _versionAtStart)
            throw InvalidOperationError("A JSON container was changed while it was walked.");
        ++_index;
        return *this;
    }

private:
    std::vector<Member> _members;
    std::size_t _index = 0;
    const unsigned& _version;
    unsigned _versionAtStart;
};

}  // namespace gobble::mox

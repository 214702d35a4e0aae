#pragma once

#include <memory>
#include <vector>

#include "moxwork/extensions/ListExtension.h"

namespace gobble::mox {

/// Free nodes, handed out again newest first and just as they were returned.
template <class T>
class MoxNodePool {
public:
    void Add(std::shared_ptr<T> aNode) { _availList.push_back(std::move(aNode)); }
    std::shared_ptr<T> Get() { return _availList.empty() ? std::make_shared<T>() : ListExtension::PopLast(_availList); }

private:
    std::vector<std::shared_ptr<T>> _availList;
};

}  // namespace gobble::mox

#pragma once

#include <string>
#include <vector>

#include "engine/scene/DataNode.h"

namespace gobble {

/// An object as the files describe it, with its templates and overrides merged.
struct ObjectPlan {
    std::string name;
    DataNode settings;    // a map: position, tag and the like
    DataNode components;  // a map from class name to fields
    std::vector<ObjectPlan> children;
    std::vector<std::string> templateFiles;  // those that have this object at their top
};

/// The plan whose children are the top objects of a scene file. Throws DataError.
ObjectPlan ExpandScene(const std::string& file);
/// The plan of the one object in a template file. Throws DataError.
ObjectPlan ExpandTemplate(const std::string& file);

}  // namespace gobble

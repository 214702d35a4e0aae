#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gobble {

/// A value read from a YAML file, which remembers where it stood.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;  // of a map's entry
    std::string text;
    std::vector<DataNode> items;  // a list's elements, or a map's entries in the file's order
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Throws DataError for bad syntax, an alias or a repeated key.
    static DataNode Parse(const std::string& yaml, std::string fileName);
    static DataNode Scalar(std::string text);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// These three fail if the node is of another kind. Null counts as an empty list or map.
    const std::string& AsText() const;
    const std::vector<DataNode>& AsList() const;
    const std::vector<DataNode>& AsMap() const;

    /// A map's entry, or null.
    const DataNode* Find(std::string_view entryKey) const;
    DataNode* Find(std::string_view entryKey);

    /// Throws DataError with the file, the line and the cause.
    [[noreturn]] void Fail(std::string_view cause) const;
};

}  // namespace gobble

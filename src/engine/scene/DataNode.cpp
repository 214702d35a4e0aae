/*
 * Reads YAML into a tree of DataNode values and gives access to it with errors that name file and
 * line. The parser sends events to TreeBuilder, which keeps the unfinished lists and maps on a
 * stack; each finished value goes through Add into the innermost one, or becomes the root if none
 * is open. The accessors check the kind of a node when it is used, and their failures, like those
 * of parsing, go through DataNode::Fail.
 */
#include "engine/scene/DataNode.h"

#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/Error.h"

namespace gobble {
namespace {

// Scenes written by hand nest some two dozen levels; the recursive walks of a tree bear far more than this.
constexpr std::size_t kMaxDepth = 100;

/// Builds the tree from the parser's events, so that no alias is ever followed.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string fileName) : _file(std::make_shared<const std::string>(std::move(fileName))) {
        // The root starts as null, so a file without any content yields a null node, which AsList
        // and AsMap treat as empty.
        _root = Make(DataNode::Kind::Null, {});
    }

    DataNode Make(DataNode::Kind kind, const YAML::Mark& mark) const {
        return {.kind = kind, .file = _file, .line = std::max(mark.line, 0) + 1};
    }
    DataNode TakeRoot() { return std::move(_root); }

private:
    struct Container {
        DataNode node;
        // Set between a map's key and its value; it stays empty for a list.
        std::optional<DataNode> pendingKey;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(Make(DataNode::Kind::Null, mark)); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        Make(DataNode::Kind::Null, mark).Fail("aliases are not supported; use a template");
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& value) override {
        DataNode node = Make(DataNode::Kind::Scalar, mark);
        node.text = value;
        Add(std::move(node));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Open(Make(DataNode::Kind::List, mark));
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Open(Make(DataNode::Kind::Map, mark));
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void Open(DataNode node) {
        // The check comes before the push: with 100 containers open, the next one is refused.
        if (_open.size() >= kMaxDepth) node.Fail(fmt::format("the nesting is deeper than {} levels", kMaxDepth));
        _open.push_back({std::move(node)});
    }

    void Close() {
        // The node must be moved out before the pop destroys its container. Add then sees the
        // parent on top of the stack.
        DataNode node = std::move(_open.back().node);
        _open.pop_back();
        Add(std::move(node));
    }

    void Add(DataNode node) {
        if (_open.empty()) {
            _root = std::move(node);
            return;
        }
        auto& [container, pendingKey] = _open.back();
        // In a map, keys and values arrive in turn. For "size: 3" the first call stores "size" as
        // the pending key, and the second adds the node "3" with the key "size". AsText also
        // refuses a key that is null, a list or a map.
        if (container.IsMap() && !pendingKey) {
            if (container.Find(node.AsText())) node.Fail(fmt::format("the key '{}' is repeated", node.text));
            pendingKey = std::move(node);
            return;
        }
        if (pendingKey) {
            node.key = std::move(pendingKey->text);
            node.line = pendingKey->line;
            pendingKey.reset();
        }
        container.items.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Container> _open;
    DataNode _root;
};

}  // namespace

DataNode DataNode::Parse(const std::string& yaml, std::string fileName) {
    TreeBuilder builder(std::move(fileName));
    try {
        std::istringstream stream(yaml);
        // Handles one document only; whatever follows it in the stream is not read.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // Turns the parser's own exception into a DataError with the same form as the others.
        builder.Make(Kind::Null, error.mark).Fail(error.msg);
    }
    return builder.TakeRoot();
}

DataNode DataNode::Scalar(std::string text) {
    return {.kind = Kind::Scalar, .text = std::move(text)};
}

const std::string& DataNode::AsText() const {
    // After "tint: #ff0000" the parser sees no value, only a comment, so the node is null. The
    // hint is for this case.
    if (IsNull()) Fail("the value is missing (a colour needs quotes: # starts a comment)");
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

const std::vector<DataNode>& DataNode::AsList() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected keys with values");
    return items;
}

const DataNode* DataNode::Find(std::string_view entryKey) const {
    const auto entry = std::ranges::find(items, entryKey, &DataNode::key);
    return IsMap() && entry != items.end() ? &*entry : nullptr;
}

DataNode* DataNode::Find(std::string_view entryKey) {
    // The cast is sound because this overload is only called on a node that is not const.
    return const_cast<DataNode*>(std::as_const(*this).Find(entryKey));
}

void DataNode::Fail(std::string_view cause) const {
    // Gives, for example, "menu.yaml:12: size: expected a list". A node made by Scalar has neither
    // file nor line and shows "(no file):0".
    const std::string subject = key.empty() ? "" : key + ": ";
    throw DataError(fmt::format("{}:{}: {}{}", file ? *file : "(no file)", line, subject, cause));
}

}  // namespace gobble

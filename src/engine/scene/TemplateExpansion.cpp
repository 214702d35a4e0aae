/*
 * Expands a scene or template file into a tree of plans with no templates left to follow. Apply
 * lays a description's template down first and the description's own entries over it, so the outer
 * file wins; children go through ApplyChild back to Apply. _openFiles holds the template files
 * being laid down at the moment and so reveals cycles.
 */
#include "engine/scene/TemplateExpansion.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ranges>

#include <fmt/format.h>

#include "engine/scene/Assets.h"

namespace gobble {
namespace {

bool IsRemoval(const DataNode& node) {
    return node.IsScalar() && node.text == "remove";
}

/// Maps are merged key by key; anything else is replaced.
void Merge(DataNode& map, const DataNode& entry) {
    map.kind = DataNode::Kind::Map;
    DataNode* existing = map.Find(entry.key);
    if (!existing) {
        map.items.push_back(entry);
    } else if (existing->IsMap() && entry.IsMap()) {
        for (const DataNode& inner : entry.items) Merge(*existing, inner);
    } else {
        *existing = entry;
    }
}

auto FindChild(ObjectPlan& parent, std::string_view name) {
    return std::ranges::find(parent.children, name, &ObjectPlan::name);
}

/// Lays descriptions over plans, following their templates.
class Expander {
public:
    void ApplyTemplate(ObjectPlan& plan, const std::string& file) {
        _openFiles.push_back(file);
        Apply(plan, Parsed(file));
        // Recorded after the content, so the files of inner templates come first in the list.
        plan.templateFiles.push_back(file);
        _openFiles.pop_back();
    }

    void ApplyChildren(ObjectPlan& parent, const DataNode& children) {
        for (const DataNode& child : children.AsMap()) ApplyChild(parent, child);
    }

private:
    /// Templates are read once: a level names the same few many times.
    static const DataNode& Parsed(const std::string& file) {
        // A map keeps its entries in place, so the returned reference stays valid while nested
        // templates add theirs.
        static std::map<std::string, DataNode> parsed;
        const auto known = parsed.find(file);
        return known != parsed.end() ? known->second : parsed.emplace(file, Assets::ReadData(file)).first->second;
    }

    void Apply(ObjectPlan& plan, const DataNode& description) {
        if (const DataNode* base = description.Find("template")) {
            const std::string& file = base->AsText();
            if (!Assets::Exists(file)) base->Fail(fmt::format("the asset '{}' does not exist", file));
            // Read as YAML, another asset would report its own first line as the place of the mistake.
            if (!file.ends_with(".yaml"))
                base->Fail(fmt::format("'{}' is not a template, which is a .yaml file", file));
            // With a.yaml open and b.yaml inside it, a template entry for a.yaml fails with
            // "a.yaml > b.yaml > a.yaml".
            if (std::ranges::count(_openFiles, file) > 0) {
                base->Fail(fmt::format("the templates form a cycle: {} > {}", fmt::join(_openFiles, " > "), file));
            }
            ApplyTemplate(plan, file);
        }
        // The case of the first letter decides: "BoxCollider" goes to the components, "position"
        // to the settings. The cast is needed because isupper is undefined for negative values
        // other than EOF.
        for (const DataNode& entry : description.AsMap()) {
            if (entry.key == "template" || entry.key == "before") continue;
            if (entry.key == "children") {
                ApplyChildren(plan, entry);
            } else if (std::isupper(static_cast<unsigned char>(entry.key[0]))) {
                ApplyComponent(plan, entry);
            } else {
                Merge(plan.settings, entry);
            }
        }
    }

    static void ApplyComponent(ObjectPlan& plan, const DataNode& entry) {
        if (IsRemoval(entry)) {
            const auto isIt = [&](const DataNode& component) { return component.key == entry.key; };
            if (std::erase_if(plan.components.items, isIt) == 0) entry.Fail("there is no such component to remove");
        } else if (!entry.AsMap().empty() || !plan.components.Find(entry.key)) {
            // An empty entry adds the component if it is absent and leaves an existing one as it
            // was.
            Merge(plan.components, entry);
        }
    }

    void ApplyChild(ObjectPlan& top, const DataNode& description) {
        ObjectPlan* parent = &top;
        std::string_view name = description.key;
        // For "Hud/Panel/Title" this walks to Hud, then to Panel, and leaves Title as the name.
        // Each step has to exist already, as a path overrides and does not create.
        for (size_t slash; (slash = name.find('/')) != std::string_view::npos; name.remove_prefix(slash + 1)) {
            const auto next = FindChild(*parent, name.substr(0, slash));
            if (next == parent->children.end()) description.Fail("there is no such object to override");
            parent = &*next;
        }
        auto child = FindChild(*parent, name);
        const bool isNew = child == parent->children.end();
        // A new object can be added directly under top, by a plain name, and nowhere deeper.
        if (isNew && (parent != &top || IsRemoval(description)))
            description.Fail("there is no such object to override");
        if (IsRemoval(description)) {
            parent->children.erase(child);
            return;
        }
        // Insertion may move the vector's elements, so the returned iterator replaces the old one.
        if (isNew) child = parent->children.insert(child, {.name = std::string(name)});
        Apply(*child, description);

        if (const DataNode* before = description.Find("before")) {
            // Taken out before the search, so the erase cannot invalidate the sibling's iterator,
            // and an object placed before itself is reported as having no such sibling. With A, B,
            // C, placing C before A gives C, A, B.
            ObjectPlan moved = std::move(*child);
            parent->children.erase(child);
            const auto sibling = FindChild(*parent, before->AsText());
            if (sibling == parent->children.end()) before->Fail(fmt::format("there is no sibling '{}'", before->text));
            parent->children.insert(sibling, std::move(moved));
        }
    }

    std::vector<std::string> _openFiles;
};

}  // namespace

ObjectPlan ExpandScene(const std::string& file) {
    ObjectPlan top;
    // The scene file is itself a map of children, so the top plan is just their holder.
    Expander().ApplyChildren(top, Assets::ReadData(file));
    return top;
}

ObjectPlan ExpandTemplate(const std::string& file) {
    // The object is named after its file: "props/Crate.yaml" gives "Crate".
    ObjectPlan plan{.name = std::filesystem::path(file).stem()};
    Expander().ApplyTemplate(plan, file);
    return plan;
}

}  // namespace gobble

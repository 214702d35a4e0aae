/*
 * Turns nodes of parsed data files into field values and finds the objects that those values refer
 * to. `ReadField` in the header picks the route by type: plain values end in a `ReadValue`
 * overload, references in `ReadContext::Resolve`, and events in `detail::ReadBindings`, which
 * finds its targets through the same context. Bad input leaves through `Fail` on the offending
 * node, which does not return, so later lines use a checked value without testing it again.
 * Numbers go through one strict parser, whether they stand alone or in a vector.
 */
#include "engine/scene/Fields.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scenes.h"

namespace gobble {
namespace {

template <class Number>
void ReadNumber(const DataNode& node, Number& value) {
    const std::string& text = node.AsText();
    const char* end = text.data() + text.size();
    // The whole text must be consumed: `12px` stops at the `p`, and `1.5` read into an int stops
    // at the dot. A number too large for the type comes back as a failure, while `inf` and `nan`
    // parse as floating-point values, so finiteness needs its own test.
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) {
        node.Fail(fmt::format("'{}' is not a {}", text, std::is_integral_v<Number> ? "whole number" : "number"));
    }
}

/// One number stands for all components; those left out of a list keep their value.
template <class Vector>
void ReadVector(const DataNode& node, Vector& value, int fewest) {
    // A scalar 3 gives a Vec3 of (3, 3, 3). The list [1, 2] read over (0, 0, 5) gives (1, 2, 5),
    // provided that `fewest` is 2.
    if (node.IsScalar()) {
        ReadNumber(node, value[0]);
        value = Vector(value[0]);
        return;
    }
    const int count = static_cast<int>(node.AsList().size());
    if (count < fewest || count > Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < count; ++i) ReadNumber(node.items[i], value[i]);
}

Ref<Transform> FindFromSceneTop(const Scene& scene, std::string_view path) {
    // For `/Level/Door` the caller passes `Level/Door`: the root name is `Level`, and `/Door` goes
    // on to `Find`. The first root of that name wins, even if the rest of the path exists only
    // under a later one.
    const std::string_view rootName = path.substr(0, path.find('/'));
    const auto root = std::ranges::find(scene.Roots(), rootName, &SceneObject::name);
    return root == scene.Roots().end() ? nullptr : (*root)->GetTransform().Find(path.substr(rootName.size()));
}

Ref<Transform> FindFromTemplateTop(const ReadContext& context, const DataNode& path) {
    const auto [first, last] = context.templateRoots->equal_range(*path.file);
    // Climbs from the holder itself to the nearest ancestor that is a top object of the file in
    // which the path is written. With one template inside another, a path thus starts from the top
    // of its own file, not of the enclosing one. Needs a holder, which `Resolve` has checked.
    for (Ref<Transform> at = context.holder->GetTransform(); at; at = at->Parent()) {
        const auto isHere = [&](const auto& root) { return root.second == &at->GetObject(); };
        if (std::any_of(first, last, isHere)) return at->Find(std::string_view(path.text).substr(1));
    }
    path.Fail("a path can start with ^ only in a template file");
}

detail::Binding ReadBinding(const DataNode& node, const ReadContext& context, bool eventHasArgument) {
    for (const DataNode& entry : node.AsMap()) {
        const std::vector<std::string_view> keys = {"target", "method", "argument"};
        if (std::ranges::count(keys, entry.key) == 0) detail::FailUnknown(entry, "key of a binding", keys);
    }
    const DataNode* name = node.Find("method");
    if (!name || !context.holder) node.Fail("a binding needs a method and an object to call it on");
    const SceneObject& target = node.Find("target") ? context.Resolve(*node.Find("target")) : *context.holder;

    // Components are tried in their order on the object, and the first whose type lists the method
    // takes the binding. Those without a registered type are passed over.
    for (const auto& component : target.Components()) {
        const ComponentType* type = ComponentTypes::Of(*component);
        const BindableMethod* method = type ? type->FindMethod(name->AsText()) : nullptr;
        if (!method) continue;
        const DataNode* argument = node.Find("argument");
        if (argument && !method->takesArgument) argument->Fail(fmt::format("{} takes no argument", name->text));
        // An argument written in the file takes precedence over the event's own. `withArgument`
        // runs here, once, and the result is reused for each event; for a method without an
        // argument the binding's node merely fills the parameter.
        if (argument || !method->takesArgument) {
            const auto call = method->withArgument(argument ? *argument : node);
            return {component.get(), [call](Tracked& object, const std::string&) { call(object); }};
        }
        if (!eventHasArgument) name->Fail(fmt::format("{} needs an argument", name->text));
        // Here the argument is known only when the event fires, so its text is wrapped in a scalar
        // node and `withArgument` runs anew each time. The lambda keeps a bare pointer to the
        // method's entry, which must outlive the binding.
        return {component.get(), [method](Tracked& object, const std::string& eventArgument) {
                    method->withArgument(DataNode::Scalar(eventArgument))(object);
                }};
    }
    name->Fail(fmt::format("no component of {} lists a method '{}'", target.Path(), name->AsText()));
}

}  // namespace

SceneObject& ReadContext::Resolve(const DataNode& path) const {
    const std::string& text = path.AsText();
    // The ending alone decides that a text names a template and not an object path. This comes
    // before the test for a holder, because a value in an asset has none and may still name a
    // template.
    if (text.ends_with(".yaml")) {
        try {
            return Scenes::Template(text);
        } catch (const DataError& error) {
            path.Fail(error.what());
        }
    }
    if (!holder) path.Fail("an asset can refer only to a template");
    const Ref<Transform> found = text.starts_with('/')   ? FindFromSceneTop(holder->GetScene(), text.substr(1))
                                 : text.starts_with('^') ? FindFromTemplateTop(*this, path)
                                                         : holder->GetTransform().Find(text);
    if (!found) path.Fail(fmt::format("there is no object '{}' (seen from {})", text, holder->Path()));
    return found->GetObject();
}

void ReadValue(const DataNode& node, bool& value) {
    const std::string& text = node.AsText();
    if (text != "true" && text != "false") node.Fail(fmt::format("'{}' is neither true nor false", text));
    value = text == "true";
}

void ReadValue(const DataNode& node, int& value) {
    ReadNumber(node, value);
}

void ReadValue(const DataNode& node, int64_t& value) {
    ReadNumber(node, value);
}

void ReadValue(const DataNode& node, float& value) {
    ReadNumber(node, value);
}

void ReadValue(const DataNode& node, double& value) {
    ReadNumber(node, value);
}

void ReadValue(const DataNode& node, std::string& value) {
    value = node.AsText();
}

void ReadValue(const DataNode& node, IVec2& value) {
    ReadVector(node, value, 2);
}

void ReadValue(const DataNode& node, Vec2& value) {
    ReadVector(node, value, 2);
}

void ReadValue(const DataNode& node, Vec3& value) {
    // Two numbers are enough, so a flat position can leave z as it was.
    ReadVector(node, value, 2);
}

void ReadValue(const DataNode& node, Vec4& value) {
    ReadVector(node, value, 4);
}

void ReadValue(const DataNode& node, Quat& value) {
    Vec3 degrees;
    if (node.IsScalar()) {
        // A lone number is an angle about z; `ReadVector` would have copied it to all three
        // angles.
        ReadNumber(node, degrees.z);
    } else {
        ReadVector(node, degrees, 3);
    }
    value = FromEuler(degrees);
}

void ReadValue(const DataNode& node, Color& value) {
    // Alpha starts at 1, so three list items or `#RRGGBB` give an opaque colour.
    Vec4 channels(1);
    if (node.IsList()) {
        ReadVector(node, channels, 3);
    } else {
        const std::string& text = node.AsText();
        // `std::stoi` below would accept a sign or stop quietly at a stray character, so the
        // digits are checked beforehand.
        const bool isHex = text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!text.starts_with('#') || !isHex || (text.size() != 7 && text.size() != 9)) {
            node.Fail(fmt::format("'{}' is not a colour of the form #RRGGBB or #RRGGBBAA", text));
        }
        // Halving the length drops the `#`: 7 characters give 3 channels and 9 give 4. `#FF8000`
        // becomes 1, 128/255 (about 0.502) and 0.
        for (int i = 0; i < std::ssize(text) / 2; ++i) {
            channels[i] = static_cast<float>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255;
        }
    }
    value = {channels.r, channels.g, channels.b, channels.a};
}

void ReadValue(const DataNode& node, Rect& value) {
    Vec4 numbers;
    ReadVector(node, numbers, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(const DataNode& node, LayerMask& value) {
    // Starts from no layers, so the list replaces the old mask and an empty list selects nothing.
    // Layers 0 and 3 give 1 | 8 = 9, and a repeated name changes nothing.
    value = {};
    if (node.IsScalar() && node.text == "Everything") {
        value = LayerMask::Everything();
        return;
    }
    for (const DataNode& item : node.AsList()) {
        const int layer = Layers::IndexOf(item.AsText());
        if (layer < 0) item.Fail(fmt::format("there is no layer '{}'", item.text));
        value.bits |= LayerMask::Of(layer).bits;
    }
}

void detail::FailUnknown(const DataNode& node, std::string_view what, const std::vector<std::string_view>& known) {
    node.Fail(fmt::format("unknown {} (known: {})", what, fmt::join(known, ", ")));
}

void detail::FailNoComponent(const DataNode& path, const SceneObject& object, const std::type_info& type) {
    path.Fail(fmt::format("{} has no {}", object.Path(), TypeName(type)));
}

std::vector<detail::Binding> detail::ReadBindings(const DataNode& node, const ReadContext& context,
                                                  bool eventHasArgument) {
    // A lone map is shorthand for a list of one binding.
    if (node.IsMap()) return {ReadBinding(node, context, eventHasArgument)};
    std::vector<Binding> bindings;
    for (const DataNode& item : node.AsList()) bindings.push_back(ReadBinding(item, context, eventHasArgument));
    return bindings;
}

}  // namespace gobble

/*
 * Turns the nodes of an animation file into states, tracks and keyframes, and reports a mistake at
 * the node where it lies. ReadFrom gives each state a fresh StateReader, so the ease and the
 * latest key time of one state do not reach the next, while the list of object paths is shared by
 * them all. Names of states are checked last, because a state may lead to one that is described
 * further down.
 */
#include "engine/motion/AnimationSet.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace gobble {
namespace {

constexpr Ease kDefaultKeyEase = Ease::InOutSine;

void RefuseOtherKeys(const DataNode& node, const std::vector<std::string_view>& known) {
    for (const DataNode& entry : node.AsMap()) {
        if (std::ranges::count(known, entry.key) == 0) detail::FailUnknown(entry, "key '" + entry.key + "'", known);
    }
}

template <class T>
void ReadIfPresent(const DataNode& node, std::string_view key, T& value) {
    if (const DataNode* entry = node.Find(key)) ReadField(*entry, value, {});
}

/// Reads a piece of an entry's key, so that a mistake is reported at the entry's line.
template <class T>
void ReadFromKey(const DataNode& entry, std::string text, T& value) {
    DataNode piece = DataNode::Scalar(std::move(text));
    piece.file = entry.file;
    piece.line = entry.line;
    ReadField(piece, value, {});
}

/// Reads the body of one state.
class StateReader {
public:
    explicit StateReader(std::vector<std::string>& paths) : _paths(paths) {}

    AnimationState Read(const DataNode& node) {
        RefuseOtherKeys(node, {"seconds", "loop", "next", "ease", "tracks", "events"});
        AnimationState state{.name = node.key};
        ReadIfPresent(node, "loop", state.loop);
        ReadIfPresent(node, "next", state.next);
        // Must come before the tracks and events, since a key without an ease of its own copies
        // the value that _ease has at that moment.
        ReadIfPresent(node, "ease", _ease);
        if (const DataNode* tracks = node.Find("tracks")) {
            for (const DataNode& track : tracks->AsMap()) state.tracks.push_back(ReadTrack(track));
        }
        if (const DataNode* events = node.Find("events")) ReadKeys(*events, state.events);

        // Without "seconds" the state ends with its latest key or event: keys at 0.5 and 1.2 make
        // it 1.2 long.
        state.seconds = _lastKeyTime;
        ReadIfPresent(node, "seconds", state.seconds);
        if (state.seconds < _lastKeyTime) node.Fail("a key or an event lies after the end of the state");
        // Animator divides by the length of a looping state to find the run it is in.
        if (state.loop && state.seconds == 0) node.Fail("a looping state needs a length");
        if (state.loop && !state.next.empty()) node.Fail("a looping state never reaches its next one");
        return state;
    }

private:
    AnimationTrack ReadTrack(const DataNode& node) {
        // States that animate the same object share one path, and so one index into the animator's
        // objects.
        if (std::ranges::count(_paths, node.key) == 0) _paths.push_back(node.key);
        AnimationTrack track;
        track.object = std::ranges::find(_paths, node.key) - _paths.begin();

        std::vector<std::string_view> names;
        // The known keys come from the track's own field list, so the check below cannot fall out
        // of step with it.
        ForEachField(track, [&](std::string_view name, auto& keyframes) {
            names.push_back(name);
            if (const DataNode* keys = node.Find(name)) ReadKeys(*keys, keyframes);
        });
        RefuseOtherKeys(node, names);
        return track;
    }

    template <class T>
    void ReadKeys(const DataNode& node, Keyframes<T>& keyframes) {
        auto& keys = keyframes.keys;
        // A bare value becomes a single key at 0, which then holds for the whole state.
        if (!node.IsMap()) {
            keys.push_back({0, _ease, T{}});
            return ReadField(node, keys.back().value, {});
        }
        for (const DataNode& entry : node.items) {
            typename Keyframes<T>::Key key{0, _ease, T{}};
            // "0.5 OutQuad" splits into the time 0.5 and the ease OutQuad; "0.5" alone keeps the
            // state's ease.
            const size_t blank = entry.key.find(' ');
            ReadFromKey(entry, entry.key.substr(0, blank), key.time);
            if (blank != std::string::npos) ReadFromKey(entry, entry.key.substr(blank + 1), key.ease);
            ReadField(entry, key.value, {});
            // Keyframes searches by halves and relies on this order. Equal times pass: of two keys
            // at 1, the second counts from 1 on, which makes a jump.
            if (key.time < (keys.empty() ? 0 : keys.back().time)) entry.Fail("times must rise from 0");
            _lastKeyTime = std::max(_lastKeyTime, key.time);
            keys.push_back(std::move(key));
        }
    }

    std::vector<std::string>& _paths;
    Ease _ease = kDefaultKeyEase;
    float _lastKeyTime = 0;
};

}  // namespace

// The result points into states, so it lasts only until that list changes. If two states share a
// name, the first is found.
const AnimationState* AnimationSet::Find(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &AnimationState::name);
    return state == states.end() ? nullptr : &*state;
}

void AnimationSet::ReadFrom(const DataNode& node, const ReadContext&) {
    RefuseOtherKeys(node, {"default", "states"});
    const DataNode* stateNodes = node.Find("states");
    if (!stateNodes) node.Fail("an animation needs states");
    for (const DataNode& state : stateNodes->AsMap()) states.push_back(StateReader(paths).Read(state));
    ReadIfPresent(node, "default", defaultState);

    const auto checkStateName = [this](const DataNode* name) {
        // A null name means that the key was left out, which is allowed.
        if (name && !Find(name->AsText())) name->Fail(fmt::format("there is no state '{}'", name->text));
    };
    checkStateName(node.Find("default"));
    for (const DataNode& state : stateNodes->items) checkStateName(state.Find("next"));
}

}  // namespace gobble

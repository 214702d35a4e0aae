/*
 * Keeps one World of loaded scenes, a persistent scene, cached templates and a queue of requested
 * operations. AdvanceOperations works through the queue in order, building and activating a scene
 * or emptying and removing one, while LoadNow skips the queue. A scene is built completely before
 * it is activated, so a faulty file is found before the loaded scenes change. Hooks can call back
 * into these functions, so several loops work on copied lists or look at the containers afresh.
 */
#include "engine/scene/Scenes.h"

#include <array>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneBuilder.h"

namespace gobble {
namespace {

constexpr std::array<std::string_view, 2> kSceneFolders = {"scenes", "levels"};
constexpr std::string_view kExtension = ".yaml";

struct PendingOperation {
    enum class Kind { LoadAdditive, LoadSingle, Unload };

    Kind kind;
    std::string name;
    std::shared_ptr<SceneOperation> status = std::make_shared<SceneOperation>();
    std::unique_ptr<Scene> built;
};

struct World {
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene persistent{"Persistent"};
    Ref<Scene> active;
    std::map<std::string, std::unique_ptr<Scene>, std::less<>> templates;
    std::vector<PendingOperation> operations;
};

World& TheWorld() {
    static auto& world = *new World;  // emptied by the engine's shutdown; an abrupt exit runs no game code
    return world;
}

// The first folder wins: with both scenes/Cave.yaml and levels/Cave.yaml, the former is built.
std::unique_ptr<Scene> Build(std::string_view name) {
    for (const std::string_view folder : kSceneFolders) {
        const std::string file = fmt::format("{}/{}{}", folder, name, kExtension);
        if (Assets::Exists(file)) return SceneBuilder::BuildScene(std::string(name), file);
    }
    throw DataError(fmt::format("There is no scene named '{}'", name));
}

Scene& Activate(std::unique_ptr<Scene> built) {
    World& world = TheWorld();
    Scene& scene = *world.loaded.emplace_back(std::move(built));
    // The new scene is active while its hooks run, so objects they create without a parent land in
    // it. Afterwards the previous one returns, unless a hook chose another scene or there was
    // none.
    const Ref<Scene> previous = std::exchange(world.active, scene);
    // The roots are copied because hooks may add more to the scene during the refresh.
    std::vector<SceneObject*> roots;
    for (const auto& root : scene.Roots()) roots.push_back(root.get());
    Lifecycle::Refresh(roots);
    if (previous && world.active == &scene) world.active = previous;
    return scene;
}

void Empty(const Scene& scene) {
    // Hooks may make new roots while the old ones are destroyed, so this repeats until none is
    // left.
    while (!scene.Roots().empty()) {
        for (const auto& root : scene.Roots()) root->Destroy();
        Lifecycle::FlushDestroyed();
    }
}

void Remove(const Scene& scene) {
    // The name is copied because the scene is freed before the event is raised.
    const std::string name = scene.Name();
    Empty(scene);
    std::erase_if(TheWorld().loaded, [&](const auto& each) { return each.get() == &scene; });
    Guarded([&] { Scenes::OnUnloaded.Raise(name); });
    Device::ReturnFreedMemory();
}

void RemoveAll() {
    while (!TheWorld().loaded.empty()) Remove(*TheWorld().loaded.back());
}

/// Returns whether the operation is complete.
bool Advance(PendingOperation& operation) {
    using Kind = PendingOperation::Kind;
    if (operation.kind == Kind::Unload) {
        const Ref<Scene> scene = Scenes::Loaded(operation.name);
        if (!scene) throw DataError(fmt::format("The scene '{}' is not loaded", operation.name));
        Remove(*scene);
        return true;
    }
    // The built scene stays in the operation, so waiting for activation does not read the file
    // again each frame.
    if (!operation.built) operation.built = Build(operation.name);
    operation.status->progress = SceneOperation::kReadyProgress;
    if (!operation.status->allowActivation) return false;
    // The new scene is already built here, so a faulty file leaves the loaded ones in place.
    if (operation.kind == Kind::LoadSingle) RemoveAll();
    Activate(std::move(operation.built));
    return true;
}

std::shared_ptr<SceneOperation> Enqueue(PendingOperation::Kind kind, std::string name) {
    return TheWorld().operations.emplace_back(PendingOperation{kind, std::move(name)}).status;
}

}  // namespace

std::vector<std::string> Scenes::BuildList() {
    std::set<std::string> names;
    for (const std::string_view folder : kSceneFolders) {
        for (const std::filesystem::path file : Assets::List(folder)) {
            if (file.extension() == kExtension && file.parent_path() == folder) names.insert(file.stem());
        }
    }
    std::vector<std::string> list(names.begin(), names.end());
    // The set has sorted the names and merged duplicates, and a stable partition keeps that order:
    // Arena, Boot, Menu becomes Boot, Arena, Menu.
    std::ranges::stable_partition(list, [](const std::string& name) { return name == kBootScene; });
    return list;
}

std::shared_ptr<SceneOperation> Scenes::LoadAdditive(std::string name) {
    return Enqueue(PendingOperation::Kind::LoadAdditive, std::move(name));
}

void Scenes::LoadSingle(std::string name) {
    Enqueue(PendingOperation::Kind::LoadSingle, std::move(name));
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string name) {
    return Enqueue(PendingOperation::Kind::Unload, std::move(name));
}

Scene& Scenes::LoadNow(std::string_view name) {
    return Activate(Build(name));
}

Ref<Scene> Scenes::Loaded(std::string_view name) {
    const auto scene = std::ranges::find(TheWorld().loaded, name, &Scene::Name);
    return scene == TheWorld().loaded.end() ? nullptr : scene->get();
}

// Falls back to the first loaded scene and then to the persistent one, so new objects have a place
// even before any load.
Scene& Scenes::Active() {
    World& world = TheWorld();
    if (world.active) return *world.active;
    return world.loaded.empty() ? world.persistent : *world.loaded.front();
}

void Scenes::SetActive(Scene& scene) {
    TheWorld().active = scene;
}

Scene& Scenes::Persistent() {
    return TheWorld().persistent;
}

std::vector<SceneObject*> Scenes::AllObjects(Search search) {
    std::vector<SceneObject*> objects;
    const auto append = [&](const Scene& scene) {
        for (const auto& root : scene.Roots()) {
            // Hierarchy does not test its starting object, so an inactive root is left out here.
            if (search == Search::ActiveOnly && !root->IsActive()) continue;
            std::ranges::copy(root->Hierarchy(search), std::back_inserter(objects));
        }
    };
    for (const auto& scene : TheWorld().loaded) append(*scene);
    append(Persistent());
    return objects;
}

Ref<SceneObject> Scenes::FindObject(std::string_view path, Search search) {
    // The leading slashes make whole names match: "Hud/Pause" fits "Canvas/Hud/Pause" but not
    // "MyHud/Pause". The test of the bare name comes first and spares objects that fail it the
    // building of a path.
    const std::string suffix = fmt::format("/{}", path);
    for (SceneObject* object : AllObjects(search)) {
        if (path.ends_with(object->name) && ('/' + object->Path()).ends_with(suffix)) return object;
    }
    return nullptr;
}

SceneObject& Scenes::Template(std::string_view assetName) {
    auto& templates = TheWorld().templates;
    // A null entry goes in before the build, so a request for the same file during it finds null
    // and is refused as a self-reference. A failed build takes the entry out again, and a later
    // call can try anew. Map entries stay in place while nested requests add others.
    const auto [entry, isNew] = templates.try_emplace(std::string(assetName));
    if (isNew) {
        try {
            entry->second = SceneBuilder::BuildTemplate(entry->first);
        } catch (...) {
            templates.erase(entry);
            throw;
        }
    }
    if (!entry->second) throw DataError(fmt::format("{}:1: the template refers to itself", assetName));
    return *entry->second->Roots().front();
}

void Scenes::AdvanceOperations() {
    // Strictly in the order of the requests; those made meanwhile wait for the next frame.
    auto& operations = TheWorld().operations;
    for (size_t count = operations.size(); count > 0; --count) {
        // Moved out of the vector first, since a hook that queues another operation may reallocate
        // it. An operation that waits for activation goes back to the front and holds up those
        // behind it.
        PendingOperation operation = std::move(operations.front());
        operations.erase(operations.begin());
        try {
            if (!Advance(operation)) {
                operations.insert(operations.begin(), std::move(operation));
                return;
            }
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            operation.status->hasFailed = true;
        }
        operation.status->progress = 1;
        operation.status->isDone = true;
    }
}

void Scenes::UnloadEverything() {
    RemoveAll();
    Empty(Persistent());
    // Cleared last, so that requests and templates added by hooks during the emptying go as well.
    TheWorld().operations.clear();
    TheWorld().templates.clear();
}

}  // namespace gobble

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace gobble {

/// A load or an unload that is under way. It moves on at the start of each frame.
struct SceneOperation {
    /// A load waits here, with its file read, while activation is not allowed.
    static constexpr float kReadyProgress = 0.9f;

    float progress = 0;
    bool isDone = false;
    bool hasFailed = false;  // done with nothing changed; the cause is in the log
    bool allowActivation = true;
};

/// The loaded scenes, and the scenes that can be loaded: the files in the asset folders `scenes` and `levels`.
class Scenes {
public:
    static constexpr std::string_view kBootScene = "Boot";

    /// The boot scene first, then the others by name.
    static std::vector<std::string> BuildList();

    /// Adds the scene beside those that are loaded.
    static std::shared_ptr<SceneOperation> LoadAdditive(std::string name);
    /// Replaces all loaded scenes at the start of the next frame.
    static void LoadSingle(std::string name);
    static std::shared_ptr<SceneOperation> Unload(std::string name);
    /// Adds the scene before it returns. Throws DataError, with nothing added, if its file is wrong.
    static Scene& LoadNow(std::string_view name);

    /// Empty if it is not loaded.
    static Ref<Scene> Loaded(std::string_view name);
    /// Where new objects without a parent go. While a scene's objects are being created, that scene.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// Holds the objects that outlive scenes.
    static Scene& Persistent();

    /// The objects of all loaded scenes in hierarchy order, for use within one call.
    static std::vector<SceneObject*> AllObjects(Search search = Search::ActiveOnly);
    /// The first object of this name, or whose path ends in these names ("Hud/PauseButton").
    static Ref<SceneObject> FindObject(std::string_view path, Search search = Search::ActiveOnly);

    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        for (const SceneObject* object : AllObjects(search)) {
            if (const Ref<T> match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        for (const SceneObject* object : AllObjects(search)) {
            for (const Ref<T>& match : object->GetComponents<T>()) found.push_back(match);
        }
        return found;
    }

    /// The never-active original of a template file, to be cloned. Throws DataError if the file is wrong.
    static SceneObject& Template(std::string_view assetName);

    /// Raised once the scene's objects are gone.
    static inline Event<const std::string&> OnUnloaded;

private:
    friend class Engine;

    static void AdvanceOperations();
    static void UnloadEverything();
};

}  // namespace gobble

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/DataNode.h"

namespace gobble {

/// Data that all its users share. An asset file is loaded once and kept.
template <class T>
using Asset = std::shared_ptr<T>;

/// The file that an asset type's `static Asset<T> Load(const AssetFile&)` is given.
struct AssetFile {
    std::string name;  // below the assets folder, with its extension: "art/ui/coin.svg"
    std::filesystem::path path;

    /// The file's bytes.
    std::string Read() const;
    /// Throws DataError with the name and the cause.
    [[noreturn]] void Fail(std::string_view cause) const;
};

/// Finds and loads the files below the assets folder. What is missing or wrong throws DataError. Main thread only.
class Assets {
public:
    /// A folder added later is searched first.
    static void AddFolder(std::filesystem::path folder);

    static bool Exists(std::string_view name);
    static AssetFile Locate(std::string_view name);
    /// The names of the files in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// The bytes of a text or binary file.
    static std::string Read(std::string_view name) { return Locate(name).Read(); }
    static DataNode ReadData(std::string_view name) { return DataNode::Parse(Read(name), std::string(name)); }

    /// For a type with its own `Load`. A record with RECORD_FIELDS is loaded by LoadAsset of Fields.h.
    /// A type that the game can do without has `static Asset<T> StandIn()`: its bad file is logged once and replaced.
    template <class T>
    static Asset<T> Load(std::string_view name) {
        if constexpr (requires { T::StandIn(); }) {
            try {
                return Load<T>(name, &T::Load);
            } catch (const DataError& error) {
                Log::Error("{}", error.what());
                Asset<T> standIn = T::StandIn();
                Keep(typeid(T), name, standIn);
                return standIn;
            }
        } else {
            return Load<T>(name, &T::Load);
        }
    }

    template <class T>
    static Asset<T> Load(std::string_view name, Asset<T> (*load)(const AssetFile&)) {
        if (const auto cached = Cached(typeid(T), name)) return std::static_pointer_cast<T>(cached);
        const Loading loading(name);
        Asset<T> asset = load(Locate(name));
        Keep(typeid(T), name, asset);
        return asset;
    }

    static void ReleaseAll();

private:
    /// Refuses an asset that needs itself.
    struct Loading {
        explicit Loading(std::string_view name);
        ~Loading();
    };

    static std::shared_ptr<void> Cached(std::type_index type, std::string_view name);
    static void Keep(std::type_index type, std::string_view name, std::shared_ptr<void> asset);
};

}  // namespace gobble

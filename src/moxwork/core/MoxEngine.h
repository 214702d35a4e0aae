#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

#include "moxwork/core/MoxEntity.h"
#include "moxwork/core/MoxFamily.h"
#include "moxwork/core/MoxNode.h"
#include "moxwork/core/MoxScenario.h"

namespace gobble::mox {

/// The process-wide registry of entities and their families, and the holder of the root scenario.
/// Nothing runs its phases by itself: whoever wants systems to run calls them.
class MoxEngine {
public:
    static const std::shared_ptr<MoxBaseScenario>& Scenario();
    static void SetScenario(std::shared_ptr<MoxBaseScenario> aScenario);

    /// An entity that is added twice is listed twice. Destroying one does not remove it from its families.
    static void AddEntity(Ref<MoxEntity> aEntity);
    static void RemoveEntity(Ref<MoxEntity> aEntity);
    /// The children include inactive ones.
    static void AddEntity(Transform& aTransform, bool aIncludeChildren);
    static void AddEntity(SceneObject& aObject, bool aIncludeChildren);

    /// These skip inactive children, with all that is below them.
    static void AddEntitiesFromHierarchy(Transform& aParent);
    static void AddEntitiesFromHierarchy(std::string_view aTransformName);
    static void RemoveEntitiesFromHierarchy(Transform& aParent);
    static void RemoveEntitiesFromHierarchy(std::string_view aTransformName);

    /// The live list of the family of node type T, which the first call founds.
    template <class T>
    static std::shared_ptr<MoxNodeList<T>> GetNodes() {
        IFamily<>* family = FindFamily(typeid(T));
        if (!family) family = &AddFamily(typeid(T), std::make_unique<MoxFamily<T>>());
        return static_cast<IFamily<T>*>(family)->Nodes();
    }

    /// Lets go of the caller's share of the list; the family itself stays, for its other users.
    template <class T>
    static void ReleaseNodes(std::shared_ptr<MoxNodeList<T>>& aNodes) {
        aNodes.reset();
    }

    static std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> aSystem, int aPriority);
    static std::shared_ptr<ISystem> Remove(std::shared_ptr<ISystem> aSystem);

    template <class T>
    static std::shared_ptr<T> Add(int aPriority) {
        return Scenario()->Add<T>(aPriority);
    }

    template <class T>
    static std::shared_ptr<T> Get() {
        return Scenario()->Get<T>();
    }

    template <class T>
    static std::shared_ptr<T> Remove() {
        return Scenario()->Remove<T>();
    }

    static void Initialize() { Scenario()->Initialize(); }
    static void Deinitialize() { Scenario()->Deinitialize(); }
    static void Execute() { Scenario()->Execute(); }
    static void ExecuteFixed() { Scenario()->ExecuteFixed(); }
    static void ExecuteLate() { Scenario()->ExecuteLate(); }
    static void Cleanup() { Scenario()->Cleanup(); }
    static void Disable() { Scenario()->Disable(); }
    static void Enable() { Scenario()->Enable(); }
    static void Reset() { Scenario()->Reset(); }

private:
    static IFamily<>* FindFamily(std::type_index aNodeType);
    static IFamily<>& AddFamily(std::type_index aNodeType, std::unique_ptr<IFamily<>> aFamily);
    static void OnComponentAdded(MoxEntity& aEntity, const MoxComponentType& aComponent);
    static void OnComponentRemoved(MoxEntity& aEntity, const MoxComponentType& aComponent);
};

}  // namespace gobble::mox

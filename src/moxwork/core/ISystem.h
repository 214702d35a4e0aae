#pragma once

namespace gobble::mox {

/// Something a scenario holds. It takes part in a phase by also implementing that phase's interface.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void AddedToEngine() = 0;
    virtual void RemovedFromEngine() = 0;
};

/// Sets itself up when its scenario does.
class IInitializeSystem {
public:
    virtual ~IInitializeSystem() = default;
    virtual void Initialize() = 0;
};

/// Tears itself down when its scenario does.
class IDeinitializeSystem {
public:
    virtual ~IDeinitializeSystem() = default;
    virtual void Deinitialize() = 0;
};

/// Runs every frame while its scenario is enabled.
class IExecuteSystem {
public:
    virtual ~IExecuteSystem() = default;
    virtual void Execute() = 0;
};

/// Runs every physics step while its scenario is enabled.
class IExecuteFixedSystem {
public:
    virtual ~IExecuteFixedSystem() = default;
    virtual void ExecuteFixed() = 0;
};

/// Runs late in every frame while its scenario is enabled.
class IExecuteLateSystem {
public:
    virtual ~IExecuteLateSystem() = default;
    virtual void ExecuteLate() = 0;
};

/// Tidies up after a frame while its scenario is enabled.
class ICleanupSystem {
public:
    virtual ~ICleanupSystem() = default;
    virtual void Cleanup() = 0;
};

/// Is told when its scenario is enabled.
class IEnableSystem {
public:
    virtual ~IEnableSystem() = default;
    virtual void Enable() = 0;
};

/// Is told when its scenario is disabled.
class IDisableSystem {
public:
    virtual ~IDisableSystem() = default;
    virtual void Disable() = 0;
};

/// Is told when its scenario is reset.
class IResetSystem {
public:
    virtual ~IResetSystem() = default;
    virtual void Reset() = 0;
};

}  // namespace gobble::mox

#pragma once

#include <optional>
#include <string>

namespace gobble::velora {

/// Which build is running.
struct BuildInfo {
    std::string Id;
    std::string GitRef;
};

/// Tells which build is running, if the build says so.
class IBuildInfoService {
public:
    virtual ~IBuildInfoService() = default;

    virtual bool IsAvailable() const = 0;
    virtual const std::optional<velora::BuildInfo>& BuildInfo() const = 0;
};

/// Reads the build info from an optional resource.
class BuildInfoService final : public IBuildInfoService {
public:
    static constexpr const char* BuildInfoFileName = "VeloraBuildInfo";

    BuildInfoService();

    bool IsAvailable() const override { return _buildInfo.has_value(); }
    const std::optional<velora::BuildInfo>& BuildInfo() const override { return _buildInfo; }

private:
    std::optional<velora::BuildInfo> _buildInfo;
};

}  // namespace gobble::velora

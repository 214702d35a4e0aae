#pragma once

namespace gobble::mox {

/// Makes the framework's components known to scene files and to cloning.
void RegisterMoxworkTypes();

}  // namespace gobble::mox

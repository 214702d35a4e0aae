#include <gtest/gtest.h>

#include "FullDisk.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedReplaceLeavesTheOldFileAndNoLitter) {
    const std::filesystem::path parent = Engine::DataFolder() / "new";
    const std::string old("a\0b", 3);
    Files::Replace(parent / "file", old);
    {
        const FullDisk full(1024);
        EXPECT_THROW(Files::Replace(parent / "file", std::string(2048, 'x')), std::system_error);
    }
    EXPECT_EQ(Files::Read(parent / "file"), old);

    Files::Delete(parent / "file");
    Files::Delete(parent / "file");
    EXPECT_TRUE(std::filesystem::is_empty(parent));
}

TEST_F(FilesTest, WhatCannotBeReadThrows) {
    EXPECT_THROW(Files::Read(Engine::DataFolder() / "absent"), std::system_error);
    EXPECT_THROW(Files::Read(Engine::DataFolder()), std::system_error);
}

}  // namespace
}  // namespace gobble

/*
 * Checks how files under the engine's data folder are replaced, read, deleted and swept. A failed
 * write is brought about by lowering the process's file size limit, and a kill is imitated by
 * creating drafts by hand. The tests look at what remains in the folder as well as at results,
 * since a leftover draft raises no error.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FullDisk.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedReplaceLeavesTheOldFileAndNoLitter) {
    const std::filesystem::path parent = Engine::DataFolder() / "new";
    // The explicit length keeps the null byte; without it the string would end after "a".
    const std::string old("a\0b", 3);
    Files::Replace(parent / "file", old);
    {
        // 2048 bytes cannot fit under this limit, which is lifted at the end of the block.
        const FullDisk full(1024);
        EXPECT_THROW(Files::Replace(parent / "file", std::string(2048, 'x')), std::system_error);
    }
    EXPECT_EQ(Files::Read(parent / "file"), old);

    Files::Delete(parent / "file");
    // Deleting a file that is already gone must not throw.
    Files::Delete(parent / "file");
    EXPECT_TRUE(std::filesystem::is_empty(parent));
}

TEST_F(FilesTest, OnlyTheDraftsOfCutShortReplacesAreSwept) {
    const std::filesystem::path folder = Engine::DataFolder() / "sweep";
    Files::Replace(folder / "save.json", "{}");
    Files::Replace(folder / "deep" / "cache.json", "[]");
    // Each name misses the draft pattern: nothing after the dash, seven characters instead of six,
    // nothing before the dot, no marker.
    const std::vector<std::string> kept = {"notes.draft-", "x.draft-toolong", ".draft-abcdef", "a.b"};
    for (const std::string& name : kept) Files::Replace(folder / name, "kept");
    // What a kill between writing and renaming leaves behind.
    for (const char* draft : {"save.json.draft-a1B2c3", "deep/cache.json.draft-zzzzzz"}) {
        std::ofstream(folder / draft) << "half";
    }
    // One draft lies in a subfolder, so the sweep has to descend.
    EXPECT_EQ(Files::SweepDrafts(folder), 2);
    EXPECT_EQ(Files::Read(folder / "save.json"), "{}");
    EXPECT_EQ(Files::Read(folder / "deep" / "cache.json"), "[]");
    for (const std::string& name : kept) EXPECT_TRUE(Files::Exists(folder / name)) << name;
    EXPECT_FALSE(Files::Exists(folder / "save.json.draft-a1B2c3"));
    EXPECT_EQ(Files::SweepDrafts(folder / "absent"), 0);
}

TEST_F(FilesTest, WhatCannotBeReadThrows) {
    EXPECT_THROW(Files::Read(Engine::DataFolder() / "absent"), std::system_error);
    EXPECT_THROW(Files::Read(Engine::DataFolder()), std::system_error);
}

}  // namespace
}  // namespace gobble

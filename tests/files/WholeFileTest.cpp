/*
 * Checks reading a file whole under a byte cap: four bytes pass a cap of four, while a cap of
 * three refuses the file and hands back no bytes. What cannot be read is told apart by status: a
 * missing path has its own, while a folder and a pipe share another.
 */
#include "files/WholeFile.h"

#include <gtest/gtest.h>

#include "tests/files/FileSandbox.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace nox::files {
namespace {

using WholeFileTest = FileSandbox;

TEST_F(WholeFileTest, ReadsUpToTheCapAndNoFurther)
{
    Put(At("four"), "four");
    EXPECT_EQ(ReadWholeFile(At("four"), 4).status, ReadStatus::kRead);
    EXPECT_EQ(ReadWholeFile(At("four"), 4).bytes, "four");
    EXPECT_EQ(ReadWholeFile(At("four"), 3).status, ReadStatus::kTooLarge);
    EXPECT_EQ(ReadWholeFile(At("four"), 3).bytes, "");
}

TEST_F(WholeFileTest, WhatCannotBeRead)
{
    const FileBytes missing = ReadWholeFile(At("missing"), 4);
    EXPECT_EQ(missing.status, ReadStatus::kMissing);
    // Absence is told by the status alone, with no error code, unlike the folder below.
    EXPECT_EQ(missing.error, 0);
    std::filesystem::create_directory(At("folder"));
    const FileBytes folderRead = ReadWholeFile(At("folder"), 4);
    EXPECT_EQ(folderRead.status, ReadStatus::kCannotRead);
    EXPECT_NE(folderRead.error, 0);
}

#ifndef _WIN32
TEST_F(WholeFileTest, APipeIsNotWaitedOn)
{
    // Opening a FIFO for reading normally blocks until a writer comes; none comes here, so a plain
    // blocking open would hang the test.
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(At("pipe"), 4).status, ReadStatus::kCannotRead);
}
#endif

}  // namespace
}  // namespace nox::files

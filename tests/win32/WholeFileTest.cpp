// SPDX-License-Identifier: MIT
// A file written whole beside the user's other files: the history's export and the
// settings file both write this way.
#include "win32/WholeFile.h"

#include "TemporaryFolder.h"
#include "win32/Utf16.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kNewBytes = "1;6,165;снят;140\r\n";

// Files of the user's own beside the target, with names a careless writer might use
// for its new file.
struct Neighbour {
    std::wstring name;
    std::string bytes;
};
const std::vector<Neighbour> kNeighbours = {
    {L"история.csv.new", "мой файл\r\n"},
    {L"история.csv.~1.tmp", "и этот\r\n"},
    {L"история.csv.~2.tmp", ""},
    {L"история.csv.tmp", "и ещё\r\n"},
};

void StoreNeighbours(const TemporaryFolder& folder) {
    for (const Neighbour& neighbour : kNeighbours) {
        ASSERT_TRUE(StoreFile(folder.In(neighbour.name), neighbour.bytes));
    }
}

void ExpectNeighboursUntouched(const TemporaryFolder& folder) {
    for (const Neighbour& neighbour : kNeighbours) {
        EXPECT_EQ(StoredFile(folder.In(neighbour.name)), std::optional(neighbour.bytes))
            << Narrow(neighbour.name);
    }
}

std::vector<std::wstring> NeighbourNamesAnd(std::vector<std::wstring> names) {
    for (const Neighbour& neighbour : kNeighbours) {
        names.push_back(neighbour.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WholeFile, WritesBesideOtherFilesAndLeavesThemAsTheyWere) {
    struct Case {
        const char* name;
        std::optional<std::string> old; // the target before, if there is one
    };
    const Case cases[] = {
        {"a new file", std::nullopt},
        {"over an old file", "старое\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        ASSERT_TRUE(folder.Made());
        StoreNeighbours(folder);
        const std::wstring target = folder.In(L"история.csv");
        if (c.old) {
            ASSERT_TRUE(StoreFile(target, *c.old));
        }
        EXPECT_EQ(WriteFileWhole(target, kNewBytes), "");
        EXPECT_EQ(StoredFile(target), std::optional(kNewBytes));
        ExpectNeighboursUntouched(folder);
        EXPECT_EQ(folder.Names(), NeighbourNamesAnd({L"история.csv"})) << "nothing left behind";
    }
}

TEST(WholeFile, AFailedWriteLeavesNoNewFileBehind) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Made());
    StoreNeighbours(folder);
    // A folder where the file should be: the new file is made and written, and cannot
    // take the folder's place.
    const std::wstring target = folder.In(L"история.csv");
    ASSERT_NE(CreateDirectoryW(target.c_str(), nullptr), FALSE);
    EXPECT_NE(WriteFileWhole(target, kNewBytes), "");
    ExpectNeighboursUntouched(folder);
    EXPECT_EQ(folder.Names(), NeighbourNamesAnd({L"история.csv"}));
    EXPECT_NE(GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0U);
}

TEST(WholeFile, ARefusedReadOnlyFileIsLeftAsItWas) {
    TemporaryFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::wstring target = folder.In(L"история.csv");
    ASSERT_TRUE(StoreFile(target, "старое\r\n"));
    ASSERT_NE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY), FALSE);
    EXPECT_EQ(WriteFileWhole(target, kNewBytes), "Файл только для чтения");
    EXPECT_EQ(StoredFile(target), std::optional<std::string>("старое\r\n"));
    EXPECT_NE(GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_READONLY, 0U);
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"история.csv"});
}

} // namespace

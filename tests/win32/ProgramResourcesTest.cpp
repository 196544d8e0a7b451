// SPDX-License-Identifier: MIT
// The resources of the built program, read back from its file as Windows reads them:
// the manifest, the icon's sizes and the version information.
#include "win32/ApplicationTitle.h"
#include "win32/resources/ResourceIds.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// The built cure-trainer.exe, as the test's registration names it.
std::wstring ProgramPath() {
    // _wgetenv gives null when the variable is unset, and a std::wstring may not be built from
    // null. The empty path returned instead is what SetUp tests for.
    const wchar_t* path = _wgetenv(L"CURE_TRAINER_EXE");
    return path != nullptr ? path : L"";
}

// The icon group's header and entries as a resource keeps them (GRPICONDIR).
#pragma pack(push, 2)
struct IconGroupEntry {
    // A byte cannot hold 256, so a 256-pixel image has 0 here and in height.
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    // With 2-byte packing this sits at offset 8 and id at 12, so an entry takes 14 bytes. Default
    // alignment would pad it to 16, and each entry after the first would be read from the wrong
    // place.
    DWORD bytes;
    WORD id;
};
struct IconGroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

// Opens the program afresh for each test and closes it afterwards. The version test needs only the
// path, as the version functions read the file by name.
class ProgramResources : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here makes googletest skip the test's body, so the tests can use
        // module_ without checking it.
        ASSERT_FALSE(ProgramPath().empty()) << "CURE_TRAINER_EXE names the program";
        // Mapped as data, the program is not run and its imports are not resolved; only its
        // resources can be reached.
        module_ = LoadLibraryExW(ProgramPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "cannot open the program's resources";
    }
    void TearDown() override {
        // TearDown runs even when SetUp failed, and module_ is then still null.
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }

    // Returns a copy of the resource's bytes, or an empty string when there is none. The type
    // comes first here, while FindResourceW takes the name first.
    std::string Resource(LPCWSTR type, LPCWSTR name) const {
        HRSRC found = FindResourceW(module_, name, type);
        if (found == nullptr) {
            return {};
        }
        // The locked pointer leads into the mapped module and needs no release. A resource has no
        // terminating zero, so its length comes from SizeofResource.
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module_, found)));
        return std::string(bytes, SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

TEST_F(ProgramResources, ManifestAsksForPerMonitorScalingAndTheUsersRights) {
    const std::string manifest =
        Resource(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1)); // RT_MANIFEST, for the process
    ASSERT_FALSE(manifest.empty()) << "no manifest";
    EXPECT_NE(manifest.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                            "WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>"),
              std::string::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_NE(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos)
        << "Windows 10 and 11 among the supported systems";
    EXPECT_EQ(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos)
        << "the classic controls stay";
}

TEST_F(ProgramResources, IconHoldsEverySizeWindowsAsksFor) {
    const std::string group =
        Resource(MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(CURE_TRAINER_ICON)); // RT_GROUP_ICON
    ASSERT_GE(group.size(), sizeof(IconGroupHeader)) << "no icon";
    const auto& header = *reinterpret_cast<const IconGroupHeader*>(group.data());
    // Eight images, for example, need 6 + 8 * 14 = 118 bytes. This must be an assertion that stops
    // the test, since the loop below trusts count to stay inside the data.
    ASSERT_EQ(group.size(), sizeof header + header.count * sizeof(IconGroupEntry));
    std::set<int> sizes;
    const auto* entries = reinterpret_cast<const IconGroupEntry*>(group.data() + sizeof header);
    for (WORD index = 0; index < header.count; ++index) {
        const IconGroupEntry& entry = entries[index];
        EXPECT_EQ(entry.width, entry.height);
        EXPECT_EQ(entry.bitCount, 32);
        sizes.insert(entry.width == 0 ? 256 : entry.width);
        // The group holds only descriptions; each image is a resource of its own, found by the
        // entry's id.
        EXPECT_FALSE(Resource(MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(entry.id)).empty()) // RT_ICON
            << "the " << static_cast<int>(entry.width) << "-pixel image is missing";
    }
    // Comparing whole sets fails on an extra size as well as on a missing one.
    EXPECT_EQ(sizes, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

TEST_F(ProgramResources, IconLoadsAtTheSizesOfEveryScaling) {
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
        // Loaded without LR_SHARED, the icon belongs to the test, which must destroy it.
        HICON icon = static_cast<HICON>(
            LoadImageW(module_, MAKEINTRESOURCEW(CURE_TRAINER_ICON), IMAGE_ICON, size, size, 0));
        EXPECT_NE(icon, nullptr) << size;
        if (icon != nullptr) {
            ICONINFO info{};
            // GetIconInfo creates new bitmaps for the colour and the mask, so both are deleted
            // apart from the icon.
            ASSERT_NE(GetIconInfo(icon, &info), FALSE);
            BITMAP colour{};
            GetObjectW(info.hbmColor, sizeof colour, &colour);
            EXPECT_EQ(colour.bmWidth, size);
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
            DestroyIcon(icon);
        }
    }
}

TEST_F(ProgramResources, VersionInformationNamesTheProgramAndItsVersion) {
    const std::wstring path = ProgramPath();
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &unused);
    ASSERT_GT(size, 0U) << "no version information";
    std::vector<char> block(size);
    ASSERT_NE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()), FALSE);

    // Will point into block, which must outlive it.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_NE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length),
              FALSE);
    // MAKELONG takes the low word first: version 1.2.3 gives 0x00010002 here and 0x00030000 in the
    // lower half, whose last part is 0.
    EXPECT_EQ(fixed->dwFileVersionMS,
              MAKELONG(CURE_TRAINER_VERSION_MINOR, CURE_TRAINER_VERSION_MAJOR));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, CURE_TRAINER_VERSION_PATCH));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    // Reads one named string from block. A string that is not there comes back as "(missing)", so
    // the comparison fails with a readable value.
    const auto text = [&block](const wchar_t* name) {
        wchar_t* value = nullptr;
        UINT characters = 0;
        // The hex digits name a language and a code page; strings stored under another pair are
        // not found.
        const std::wstring query = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
        if (VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value),
                           &characters) == FALSE) {
            return std::wstring(L"(missing)");
        }
        return std::wstring(value);
    };
    EXPECT_EQ(text(L"FileDescription"), L"Тренажер ворнеля");
    EXPECT_EQ(text(L"ProductName"), kApplicationTitle);
    EXPECT_EQ(text(L"ProductVersion"), CURE_TRAINER_VERSION);
    EXPECT_EQ(text(L"FileVersion"), CURE_TRAINER_VERSION);
    EXPECT_EQ(text(L"OriginalFilename"), L"cure-trainer.exe");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the notice free.
    EXPECT_EQ(text(L"LegalCopyright").rfind(L"©", 0), 0U);
}

} // namespace

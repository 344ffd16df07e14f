// The resources Windows reads from quorvex.exe: its version record (Explorer's
// Details tab), its icon group (taskbar, Start menu) and its manifest (common
// controls, DPI, UTF-8), read back from the built file.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Checks the built program along two routes. The version test hands the file's path to the version
// API and queries the returned block, while the icon and manifest tests share a fixture that maps
// the file as data and copies resources out of it by type and id. Both routes start from the path
// compiled in as QUORVEX_EXE, so the program must be built before these tests run.
std::wstring executable() {
  const std::string path = QUORVEX_EXE;
  return {path.begin(), path.end()};
}

// The query names the US English, Unicode string table (0409, 04B0), so strings filed under
// another language or code page come back as "(missing)". The reported length counts the
// terminating null, which is dropped: "0.1.0" is reported as 6 and yields 5 characters.
std::wstring version_string(const std::vector<char>& record, const wchar_t* name) {
  wchar_t* value = nullptr;
  UINT length = 0;
  const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(record.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) ||
      value == nullptr) {
    return L"(missing)";
  }
  return std::wstring(value, length > 0 ? length - 1 : 0);
}

TEST(Resources, TheVersionRecordNamesTheProductItsMakerAndItsVersion) {
  const auto path = executable();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version record";
  std::vector<char> record(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, record.data()));

  EXPECT_EQ(version_string(record, L"ProductName"), L"Quorvex");
  EXPECT_EQ(version_string(record, L"FileDescription"), L"Quorvex");
  EXPECT_EQ(version_string(record, L"CompanyName"), L"brellik");
  EXPECT_EQ(version_string(record, L"FileVersion"), L"0.1.0");
  EXPECT_EQ(version_string(record, L"ProductVersion"), L"0.1.0");

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // MAKELONG takes the low word first, so the minor version comes before the major: 2.3 would be
  // MAKELONG(3, 2).
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(1, 0));  // 0.1
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);              // .0.0
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

class ResourcesOfTheProgram : public testing::Test {
 protected:
  void SetUp() override {
    // Mapped as data, the program is not run and its imports are not resolved, yet the handle
    // still serves the resource functions.
    module_ = LoadLibraryExW(executable().c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    // TearDown runs even when the assertion in SetUp has failed, hence the null check.
    if (module_ != nullptr) FreeLibrary(module_);
  }

  // Returns a copy of the bytes, or an empty string if the resource is not found.
  std::string resource(LPCWSTR type, int id) const {
    const HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
    if (found == nullptr) return {};
    const HGLOBAL loaded = LoadResource(module_, found);
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    return bytes != nullptr ? std::string(bytes, SizeofResource(module_, found)) : std::string();
  }

  HMODULE module_ = nullptr;
};

#pragma pack(push, 2)
// Entries lie 14 bytes apart in the resource; default alignment would pad the struct to 16 and
// misread each entry after the first.
struct IconGroupEntry {
  BYTE width;
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bits;
  DWORD size;
  WORD id;
};
#pragma pack(pop)

TEST_F(ResourcesOfTheProgram, TheIconGroupHoldsSixSizesFrom16To256) {
  const auto group = resource(RT_GROUP_ICON, 1);
  ASSERT_GE(group.size(), 6u);
  const auto count = *reinterpret_cast<const WORD*>(group.data() + 4);
  ASSERT_EQ(count, 6);
  // A 6-byte header plus 6 entries of 14 bytes makes 90; this also keeps the loop's reads inside
  // the group.
  ASSERT_EQ(group.size(), 6 + count * sizeof(IconGroupEntry));
  std::vector<int> sizes;
  for (WORD i = 0; i < count; ++i) {
    const auto* entry =
        reinterpret_cast<const IconGroupEntry*>(group.data() + 6 + i * sizeof(IconGroupEntry));
    EXPECT_EQ(entry->width, entry->height);
    // A byte cannot hold 256, so the format stores that width as 0.
    sizes.push_back(entry->width == 0 ? 256 : entry->width);
    // Each image of the group is there as an icon resource of its own.
    EXPECT_FALSE(resource(RT_ICON, entry->id).empty()) << "image " << entry->id;
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 64, 128, 256}));
}

TEST_F(ResourcesOfTheProgram, TheManifestAsksForCommonControls6PerMonitorDpiAndUtf8) {
  const auto manifest = resource(RT_MANIFEST, 1);
  ASSERT_FALSE(manifest.empty());
  for (const char* part : {
           R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
           "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
           "PerMonitorV2</dpiAwareness>",
           "<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">"
           "UTF-8</activeCodePage>",
           R"(<requestedExecutionLevel level="asInvoker")",
       }) {
    // The match is exact text, so a change of spacing or attribute order in the manifest fails
    // here too.
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  }
}

}  // namespace

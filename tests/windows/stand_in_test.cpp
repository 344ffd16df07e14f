// The stand-in engine's CompareBrowserVersions, on which the window's check
// of the runtime's version floor is tested: number by number, as the real
// loader compares, so 110.0.1587.100 is newer than 110.0.1587.40, and a
// channel name after the version does not count.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

using CompareVersions = HRESULT(STDAPICALLTYPE*)(PCWSTR, PCWSTR, int*);

class StandInLoader : public testing::Test {
 protected:
  void SetUp() override {
    const std::string path = QUORVEX_STAND_IN;
    module_ = LoadLibraryW(std::wstring(path.begin(), path.end()).c_str());
    ASSERT_NE(module_, nullptr);
    compare_ = reinterpret_cast<CompareVersions>(
        reinterpret_cast<void*>(GetProcAddress(module_, "CompareBrowserVersions")));
    ASSERT_NE(compare_, nullptr);
  }
  void TearDown() override {
    if (module_ != nullptr) FreeLibrary(module_);
  }

  HMODULE module_ = nullptr;
  CompareVersions compare_ = nullptr;
};

TEST_F(StandInLoader, ComparesVersionsNumberByNumber) {
  const struct {
    const wchar_t* first;
    const wchar_t* second;
    int order;
  } cases[] = {
      {L"109.0.1518.140", L"110.0.1587.40", -1},    {L"110.0.1587.40", L"110.0.1587.40", 0},
      {L"110.0.1587.100", L"110.0.1587.40", 1},     {L"9.0.0.0", L"10.0.0.0", -1},
      {L"120.0.2210.91 beta", L"110.0.1587.40", 1}, {L"110.0.1587.40 canary", L"110.0.1587.40", 0},
  };
  for (const auto& versions : cases) {
    int order = 99;
    EXPECT_EQ(compare_(versions.first, versions.second, &order), S_OK);
    EXPECT_EQ(order, versions.order) << versions.first << " against " << versions.second;
  }
}

TEST_F(StandInLoader, RefusesWhatIsNoVersion) {
  int order = 0;
  for (const wchar_t* text : {L"", L"beta", L"110..1", L"110.0.1587.40x"}) {
    EXPECT_EQ(compare_(text, L"110.0.1587.40", &order), E_INVALIDARG) << text;
  }
  EXPECT_EQ(compare_(nullptr, L"110.0.1587.40", &order), E_INVALIDARG);
}

}  // namespace

#include "tools/saver/saver_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "params/parameter_file.h"
#include "platform/testing/headless_session.h"
#include "platform/user/message_box_log.h"

namespace {

std::vector<ParameterSet> NumberedSets(int count, double from) {
  std::vector<ParameterSet> sets;
  for (int i = 0; i < count; ++i) sets.push_back({from + i, 1.0 * i, 0.5, -0.25 * i});
  return sets;
}

class SaverFilesTest : public testing::Test {
 protected:
  void TearDown() override {
    platform::SetMessageBoxAutoAnswer(false);
    platform::ClearMessageBoxLog();
    ReinitialiseParameterStore();
  }
  std::filesystem::path ListPath() const { return session.windowsDirectory() / "quib.dat"; }

  // The list as the saver loads it, with no message on the way.
  std::vector<ParameterSet> LoadedBySaver() {
    ReinitialiseParameterStore();
    platform::ClearMessageBoxLog();
    LoadParameterFile(0);
    EXPECT_TRUE(platform::MessageBoxLog().empty());
    return {parameterStore.slots, parameterStore.slots + parameterStore.count};
  }

  platform::testing::HeadlessSession session;
};

void ExpectSameSets(const std::vector<ParameterSet>& a, const std::vector<ParameterSet>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].scale, b[i].scale) << i;
    EXPECT_EQ(a[i].C, b[i].C) << i;
  }
}

// Without a file the built-in sets come first, then the new ones.
TEST_F(SaverFilesTest, AppendingWithoutAFileKeepsTheBuiltInSetsFirst) {
  std::string error;
  ASSERT_EQ(AppendToParameterList(NumberedSets(3, 1000), &error), 3) << error;
  ReinitialiseParameterStore();
  std::vector<ParameterSet> expected(parameterStore.slots, parameterStore.slots + BUILT_IN_SET_COUNT);
  for (const ParameterSet& s : NumberedSets(3, 1000)) expected.push_back(s);
  ExpectSameSets(LoadedBySaver(), expected);
  EXPECT_EQ(std::filesystem::file_size(ListPath()), 2u + 32u * 36u);
}

// The list never grows beyond 254 sets; what does not fit is dropped, and
// a full list stays as it is.
TEST_F(SaverFilesTest, AppendingStopsAt254Sets) {
  std::string error;
  ASSERT_TRUE(WriteParameterList(NumberedSets(250, 1), &error)) << error;
  EXPECT_EQ(AppendToParameterList(NumberedSets(10, 5000), &error), 4);
  std::vector<ParameterSet> expected = NumberedSets(250, 1);
  for (const ParameterSet& s : NumberedSets(4, 5000)) expected.push_back(s);
  ExpectSameSets(LoadedBySaver(), expected);
  EXPECT_EQ(AppendToParameterList(NumberedSets(1, 9000), &error), 0);
  ExpectSameSets(LoadedBySaver(), expected);
  EXPECT_FALSE(WriteParameterList(NumberedSets(255, 1), &error));
  ExpectSameSets(LoadedBySaver(), expected);
}

// A list that cannot be read whole is not overwritten, and no temporary
// file is left beside it.
TEST_F(SaverFilesTest, ADamagedListIsLeftAlone) {
  {
    std::ofstream file(ListPath(), std::ios::binary);
    const std::int16_t declared = 5;
    file.write(reinterpret_cast<const char*>(&declared), sizeof declared);
    const ParameterSet set = {20.0, 4.0, 0.25, 0.1};
    file.write(reinterpret_cast<const char*>(&set), sizeof set);
  }
  const auto size = std::filesystem::file_size(ListPath());
  std::string error;
  EXPECT_EQ(AppendToParameterList(NumberedSets(2, 100), &error), -1);
  EXPECT_NE(error.find("quib.dat"), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size(ListPath()), size);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(session.windowsDirectory())) ++files;
  EXPECT_EQ(files, 1);
}

}  // namespace

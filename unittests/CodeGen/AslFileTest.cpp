//===- AslFileTest.cpp - Assembly description files -----------------------===//

#include "velmor/CodeGen/AslFile.h"

#include "gtest/gtest.h"

using namespace llvm;

namespace velmor {
namespace {

/// A record: little-endian length, then the text.
std::string record(const std::string &Text) {
  std::string R;
  for (unsigned I = 0; I != 4; ++I)
    R += char((Text.size() >> (8 * I)) & 0xFF);
  return R + Text;
}

std::unique_ptr<MemoryBuffer> buffer(const std::string &Bytes) {
  return MemoryBuffer::getMemBufferCopy(Bytes, "asl");
}

TEST(AslFileTest, RecordsAreKeyedByTheirOffset) {
  AslFile File(buffer(record("abc") + record("") + record("hello")));
  EXPECT_EQ("abc", File.getAssemblyDescription(0));
  EXPECT_EQ("", File.getAssemblyDescription(7));
  EXPECT_EQ("hello", File.getAssemblyDescription(11));
}

TEST(AslFileTest, MalformedFilesAreInternalErrors) {
  // A file of 6 bytes holds one record of length 2.
  AslFile Good(buffer(record("xy")));
  EXPECT_EQ("xy", Good.getAssemblyDescription(0));
  for (const std::string &Bad :
       {std::string(), record("xy") + "z", record("xy").substr(0, 5)})
    EXPECT_EXIT(AslFile(buffer(Bad)), testing::ExitedWithCode(6), "")
        << Bad.size() << " bytes";
  EXPECT_EXIT(Good.getAssemblyDescription(1), testing::ExitedWithCode(6), "");
}

TEST(AslFileTest, MissingFileIsMessage40302) {
  EXPECT_EXIT(AslFile("/nonexistent/file.asl"), testing::ExitedWithCode(3),
              "40302");
}

} // namespace
} // namespace velmor

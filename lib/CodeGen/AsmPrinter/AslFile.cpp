//===- AslFile.cpp - Assembly description files ---------------------------===//

#include "velmor/CodeGen/AslFile.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/Support/Endian.h"

using namespace llvm;
using namespace velmor;

char BufferedAslFileReader::readChar() {
  if (Position >= Buffer->getBufferSize())
    VELMOR_INTERNAL_ERROR("Failed to read char.");
  return Buffer->getBufferStart()[Position++];
}

bool BufferedAslFileReader::readStringLength(unsigned *Length) {
  size_t Left = Buffer->getBufferSize() - Position;
  if (Left == 0)
    return false;
  if (Left < 4)
    VELMOR_INTERNAL_ERROR("Failed to read string length.");
  *Length = support::endian::read32le(Buffer->getBufferStart() + Position);
  Position += 4;
  return true;
}

void BufferedAslFileReader::readString(unsigned N, std::string &Text) {
  if (Buffer->getBufferSize() - Position < N)
    VELMOR_INTERNAL_ERROR("Failed to load assembly description.");
  for (unsigned I = 0; I != N; ++I)
    Text += readChar();
}

AslFile::AslFile(const std::string &Path) {
  auto BufOrErr = MemoryBuffer::getFile(Path);
  if (!BufOrErr)
    VelmorOutputErrorMessage("", 0, E40302, "", "");
  Buffer = std::move(*BufOrErr);
  readAslFile();
}

AslFile::AslFile(std::unique_ptr<MemoryBuffer> Buf) : Buffer(std::move(Buf)) {
  readAslFile();
}

void AslFile::readAslFile() {
  BufferedAslFileReader Reader(Buffer.get());
  unsigned Key = 0;
  bool ReadAny = false;
  unsigned Length;
  while (Reader.readStringLength(&Length)) {
    std::string Text;
    Reader.readString(Length, Text);
    Descriptions[Key] = std::move(Text);
    ReadAny = true;
    Key = Reader.getPosition();
  }
  if (!ReadAny)
    VELMOR_INTERNAL_ERROR("Failed to read asl file.");
}

const std::string &AslFile::getAssemblyDescription(unsigned Key) const {
  auto It = Descriptions.find(Key);
  if (It == Descriptions.end())
    VELMOR_INTERNAL_ERROR("Cannot get assembly description.");
  return It->second;
}

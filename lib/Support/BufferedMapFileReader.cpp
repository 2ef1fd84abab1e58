//===- BufferedMapFileReader.cpp - Cursor over a map file -----------------===//

#include "velmor/Support/BufferedMapFileReader.h"
#include "velmor/Support/ErrorHandling.h"

using namespace llvm;

namespace velmor {

std::unique_ptr<MemoryBuffer>
BufferedMapFileReader::createMemoryBuffer(const std::string &Path,
                                          std::string *ErrorText) {
  ErrorOr<std::unique_ptr<MemoryBuffer>> Buffer =
      MemoryBuffer::getFile(Path, /*IsText=*/false,
                            /*RequiresNullTerminator=*/false);
  if (!Buffer) {
    if (ErrorText)
      *ErrorText = Buffer.getError().message();
    return nullptr;
  }
  return std::move(*Buffer);
}

unsigned char BufferedMapFileReader::readChar() {
  if (!hasBytes(1))
    VELMOR_INTERNAL_ERROR("Failed to read char.");
  return static_cast<unsigned char>(buffer->getBufferStart()[currentOffset++]);
}

bool BufferedMapFileReader::readByteData(unsigned char &Value) {
  if (!hasBytes(1))
    return false;
  Value = readChar();
  return true;
}

bool BufferedMapFileReader::readU32Data(uint32_t &Value) {
  if (!hasBytes(4))
    return false;
  uint32_t Result = 0;
  for (int I = 0; I < 4; ++I)
    Result = (Result << 8) | readChar();
  Value = Result;
  return true;
}

bool BufferedMapFileReader::readString(uint32_t Count, std::string &Text) {
  if (!hasBytes(Count))
    return false;
  Text.append(buffer->getBufferStart() + currentOffset, Count);
  currentOffset += Count;
  return true;
}

bool BufferedMapFileReader::readStringUntilNullChar(std::string &Text) {
  Text.clear();
  while (hasBytes(1)) {
    unsigned char C = readChar();
    if (C == '\0')
      return true;
    Text.push_back(static_cast<char>(C));
  }
  return false;
}

bool BufferedMapFileReader::skip(uint32_t Count) {
  if (!hasBytes(Count))
    return false;
  currentOffset += Count;
  return true;
}

bool BufferedStringInfoReader::seek(uint32_t Offset) {
  uint64_t Position = baseOffset + Offset;
  if (Position > getBufferSize())
    return false;
  currentOffset = Position;
  return true;
}

bool BufferedStringInfoReader::readString(uint32_t Offset, std::string &Text) {
  if (!seek(Offset))
    return false;
  return readStringUntilNullChar(Text);
}

bool BufferedStringInfoReader::readStringAfterReadOffset(
    BufferedMapFileReader &Reader, std::string &Text) {
  uint32_t Offset;
  if (!Reader.readU32Data(Offset))
    return false;
  if (!seek(Offset))
    return true;
  readStringUntilNullChar(Text);
  return true;
}

} // namespace velmor

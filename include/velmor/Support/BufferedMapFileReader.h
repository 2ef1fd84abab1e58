//===- BufferedMapFileReader.h - Cursor over a map file ---------*- C++ -*-===//
//
// Bounds-checked big-endian reads over a map file held in memory. Every read
// tests first that the bytes it needs lie inside the buffer and otherwise
// fails without moving. Positions are computed in 64 bits, so no offset taken
// from the file can wrap around and point back into it.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_SUPPORT_BUFFEREDMAPFILEREADER_H
#define VELMOR_SUPPORT_BUFFEREDMAPFILEREADER_H

#include "llvm/Support/MemoryBuffer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velmor {

class BufferedMapFileReader {
public:
  explicit BufferedMapFileReader(const llvm::MemoryBuffer *Buffer,
                                 uint64_t BaseOffset = 0)
      : buffer(Buffer), baseOffset(BaseOffset), currentOffset(BaseOffset) {}

  /// Reads the whole file; null when it cannot be read, with the reason in
  /// \p ErrorText.
  static std::unique_ptr<llvm::MemoryBuffer>
  createMemoryBuffer(const std::string &Path, std::string *ErrorText);

  /// Returns the next byte; only called after the caller made sure that one
  /// remains.
  unsigned char readChar();
  bool readByteData(unsigned char &Value);
  /// Reads a big-endian 32-bit word.
  bool readU32Data(uint32_t &Value);
  /// Appends exactly \p Count bytes to \p Text.
  bool readString(uint32_t Count, std::string &Text);
  /// Reads up to a NUL, which is consumed but not stored. Without a NUL
  /// before the end, keeps what it read, stops at the end and fails.
  bool readStringUntilNullChar(std::string &Text);
  bool skip(uint32_t Count);

  uint64_t getCurrentOffset() const { return currentOffset; }
  uint64_t getBufferSize() const { return buffer->getBufferSize(); }

protected:
  /// Whether \p Count bytes remain from the current position.
  bool hasBytes(uint64_t Count) const {
    return currentOffset <= getBufferSize() &&
           getBufferSize() - currentOffset >= Count;
  }

  const llvm::MemoryBuffer *buffer;
  uint64_t baseOffset;
  uint64_t currentOffset;
};

/// Reads names from the string area; name offsets count from the first byte
/// after the area's leading word.
class BufferedStringInfoReader : public BufferedMapFileReader {
public:
  BufferedStringInfoReader(const llvm::MemoryBuffer *Buffer,
                           uint32_t StringAreaOffset)
      : BufferedMapFileReader(Buffer, uint64_t(StringAreaOffset) + 4) {}

  /// Reads the NUL-terminated name at \p Offset; fails when it starts beyond
  /// the end of the file or is not terminated inside it.
  bool readString(uint32_t Offset, std::string &Text);
  /// Reads a name offset from \p Reader, then the name, leniently: an offset
  /// beyond the end leaves \p Text unchanged and a name cut off by the end of
  /// the file ends there. Fails only when the offset itself is missing.
  bool readStringAfterReadOffset(BufferedMapFileReader &Reader,
                                 std::string &Text);

private:
  bool seek(uint32_t Offset);
};

} // namespace velmor

#endif // VELMOR_SUPPORT_BUFFEREDMAPFILEREADER_H

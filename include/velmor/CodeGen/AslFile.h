//===- AslFile.h - Assembly description files -------------------*- C++ -*-===//
//
// The front end writes the bodies of inline-assembly functions into an
// assembly description file: a sequence of records, each a little-endian
// 32-bit length followed by that many bytes of text. A record is keyed by
// the byte offset of its length field.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_ASLFILE_H
#define VELMOR_CODEGEN_ASLFILE_H

#include "llvm/Support/MemoryBuffer.h"

#include <map>
#include <memory>
#include <string>

namespace velmor {

/// Reads the fields of an assembly description file from a buffer.
class BufferedAslFileReader {
  const llvm::MemoryBuffer *Buffer;
  unsigned Position = 0;

public:
  explicit BufferedAslFileReader(const llvm::MemoryBuffer *Buffer)
      : Buffer(Buffer) {}

  unsigned getPosition() const { return Position; }
  char readChar();
  /// Reads a length field; false at the exact end of the buffer.
  bool readStringLength(unsigned *Length);
  void readString(unsigned N, std::string &Text);
};

class AslFile {
  std::map<unsigned, std::string> Descriptions;
  std::unique_ptr<llvm::MemoryBuffer> Buffer;

public:
  /// Reads the file at \p Path; a file that cannot be read is message 40302.
  explicit AslFile(const std::string &Path);
  /// Reads the records of \p Buffer, which the object takes over.
  explicit AslFile(std::unique_ptr<llvm::MemoryBuffer> Buffer);

  const std::string &getAssemblyDescription(unsigned Key) const;

private:
  void readAslFile();
};

} // namespace velmor

#endif // VELMOR_CODEGEN_ASLFILE_H

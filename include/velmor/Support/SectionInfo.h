//===- SectionInfo.h - Section type and name of a global --------*- C++ -*-===//
//
// Classifies a global value by its section string, a comma-separated list
// whose first field is a one-letter section type and whose third field is
// the section name. For modules of the llvm-gcc front end (option
// "use-llvm-gcc") the type comes from the kind of the global and the name
// from the target.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_SUPPORT_SECTIONINFO_H
#define VELMOR_SUPPORT_SECTIONINFO_H

#include <string>

namespace llvm {
class GlobalValue;
} // namespace llvm

namespace velmor {

class SectionInfo {
public:
  enum SectionType {
    ProgramSection = 0,
    BssSection = 1,
    ConstantSection = 2,
    DataSection = 3,
    OtherSection = 4
  };

  virtual ~SectionInfo() = default;

  /// Field \p N (from 0) of the section string of \p GV; empty when the
  /// string has fewer than \p N commas.
  std::string getSectionInfo(const llvm::GlobalValue &GV, unsigned N) const;
  SectionType getSectionType(const llvm::GlobalValue &GV) const;
  std::string getSectionName(const llvm::GlobalValue &GV) const;

  virtual SectionType getLLVMGCCSectionType(const llvm::GlobalValue &GV) const;
  virtual std::string getLLVMGCCSectionName(const llvm::GlobalValue &GV) const;
};

} // namespace velmor

#endif // VELMOR_SUPPORT_SECTIONINFO_H

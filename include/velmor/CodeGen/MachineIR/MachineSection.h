//===- MachineSection.h - A section of the machine module -------*- C++ -*-===//
//
// One output section of the machine module: its type, its name and its
// members in insertion order. Text sections hold machine functions, data
// sections global variables; the members are not owned.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_CODEGEN_MACHINEIR_MACHINESECTION_H
#define VELMOR_CODEGEN_MACHINEIR_MACHINESECTION_H

#include "velmor/Support/ErrorHandling.h"
#include "velmor/Support/SectionInfo.h"

#include <string>
#include <type_traits>
#include <vector>

namespace llvm {
class MachineFunction;
} // namespace llvm

namespace velmor {

namespace SectionType {
/// "TEXT", "BSS", "CONST", "DATA" or "UNKNOWN" for types 0 to 4; any other
/// number is an internal error.
std::string getSectionTypeString(unsigned Type);
} // namespace SectionType

template <typename MemberT> class MachineSection {
  /// A text section holds functions only, and only program code.
  static constexpr bool IsText =
      std::is_same<MemberT, llvm::MachineFunction>::value;

public:
  using MemberList = std::vector<MemberT *>;
  using iterator = typename MemberList::iterator;
  using const_iterator = typename MemberList::const_iterator;

  MachineSection() = default;
  explicit MachineSection(SectionInfo::SectionType Type) : Type(Type) {
    checkType();
  }
  explicit MachineSection(const std::string &Name) : Name(Name) {}
  MachineSection(SectionInfo::SectionType Type, const std::string &Name)
      : Type(Type), Name(Name) {
    checkType();
  }

  SectionInfo::SectionType getType() const { return Type; }
  void setType(SectionInfo::SectionType NewType) {
    Type = NewType;
    checkType();
  }
  const std::string &getName() const { return Name; }

  MemberList &getMembers() { return Members; }
  const MemberList &getMembers() const { return Members; }
  iterator begin() { return Members.begin(); }
  iterator end() { return Members.end(); }
  const_iterator begin() const { return Members.begin(); }
  const_iterator end() const { return Members.end(); }
  size_t size() const { return Members.size(); }

  /// The first position of \p Member, or end().
  iterator find(const MemberT *Member) {
    for (iterator I = begin(), E = end(); I != E; ++I)
      if (*I == Member)
        return I;
    return end();
  }
  bool contains(const MemberT *Member) const {
    for (const MemberT *M : Members)
      if (M == Member)
        return true;
    return false;
  }

private:
  void checkType() const {
    if (IsText && Type != SectionInfo::ProgramSection)
      VELMOR_INTERNAL_ERROR("Invalid text section type.");
  }

  SectionInfo::SectionType Type = SectionInfo::ProgramSection;
  std::string Name;
  MemberList Members;
};

} // namespace velmor

#endif // VELMOR_CODEGEN_MACHINEIR_MACHINESECTION_H

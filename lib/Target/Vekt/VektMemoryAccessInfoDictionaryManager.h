//===- VektMemoryAccessInfoDictionaryManager.h ------------------*- C++ -*-===//
//
// What base-address selection needs to know of the Vekt instructions: for
// every memory-access opcode where its memory operands sit and which form
// serves a new displacement, and which opcodes put an address into a
// register. The dictionaries are built once, at start-up, from the rules
// of the instruction families.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTMEMORYACCESSINFODICTIONARYMANAGER_H
#define VELMOR_TARGET_VEKT_VEKTMEMORYACCESSINFODICTIONARYMANAGER_H

#include "velmor/CodeGen/CombineeInfo.h"
#include "velmor/CodeGen/MemoryAccessInfo.h"

namespace velmor {

/// A one-access record of the moves that have a short 5-bit displacement
/// form: sizes are estimated with the short form, which the rewrite does
/// not select (the register constraint of that form is not known yet).
class VektOneMemoryAccessInfoWithShortFormatInst : public OneMemoryAccessInfo {
public:
  void rewriteOpcode(llvm::MachineInstr &MI,
                     const OffsetVector &Offsets) const override;
};

class VektMemoryAccessInfoDictionaryManager {
public:
  static const VektMemoryAccessInfoDictionaryManager &get();

  /// The short-format record of \p MI when its short form may be used,
  /// otherwise its plain one-access record; null when there is none.
  const OneMemoryAccessInfo *
  getOneMemoryAccessInfo(const llvm::MachineInstr &MI) const;
  const TwoMemoryAccessInfo *
  getTwoMemoryAccessInfo(const llvm::MachineInstr &MI) const;
  const CombineeInfo *getCombineeInfo(const llvm::MachineInstr &MI) const;
  /// Whether \p MI may be estimated in its short displacement form.
  bool shortFormatInstIsAvailable(const llvm::MachineInstr &MI) const;

  /// The number of opcodes in each dictionary.
  unsigned getNumOneMemoryAccessInfos() const { return OneAccess.size(); }
  unsigned getNumShortFormatInfos() const { return ShortFormat.size(); }
  unsigned getNumTwoMemoryAccessInfos() const { return TwoAccess.size(); }
  unsigned getNumCombineeInfos() const { return Combinees.size(); }
  const OneMemoryAccessInfo *lookupOneMemoryAccessInfo(unsigned Opcode) const {
    return OneAccess.lookup(Opcode);
  }
  const OneMemoryAccessInfo *lookupShortFormatInfo(unsigned Opcode) const {
    return ShortFormat.lookup(Opcode);
  }
  /// Calls \p F with every opcode of the memory-access dictionaries and its
  /// record.
  template <class FnT> void forEachMemoryAccessInfo(FnT F) const {
    OneAccess.forEach(F);
    ShortFormat.forEach(F);
    TwoAccess.forEach(F);
  }

  VektMemoryAccessInfoDictionaryManager();

private:
  void initializeOneMemoryAccessInfoDictionary();
  void initializeOneMemoryAccessInfoDictionaryWithShortFormatInst();
  void initializeTwoMemoryAccessInfoDictionary();
  void initializeCombineeInfoDictionary();

  MemoryAccessInstInfoDictionary<OneMemoryAccessInfo> OneAccess;
  MemoryAccessInstInfoDictionary<VektOneMemoryAccessInfoWithShortFormatInst>
      ShortFormat;
  MemoryAccessInstInfoDictionary<TwoMemoryAccessInfo> TwoAccess;
  MemoryAccessInstInfoDictionary<CombineeInfo> Combinees;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTMEMORYACCESSINFODICTIONARYMANAGER_H

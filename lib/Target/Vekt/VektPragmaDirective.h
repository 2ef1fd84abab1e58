//===- VektPragmaDirective.h - The Vekt #pragma directives ------*- C++ -*-===//
//
// The Vekt target's queries over the pragma information of a function or of
// the module: which OS-handler, entry, interrupt, oscall and osparameter
// directives a function carries, and the decoded interrupt, oscall and
// osparameter records. The query object holds no state.
//
//===----------------------------------------------------------------------===//

#ifndef VELMOR_TARGET_VEKT_VEKTPRAGMADIRECTIVE_H
#define VELMOR_TARGET_VEKT_VEKTPRAGMADIRECTIVE_H

#include "velmor/IR/PragmaDirectiveBase.h"

#include "llvm/ADT/SmallVector.h"

#include <cstdint>

namespace llvm {
class Function;
class GlobalVariable;
class Module;
} // namespace llvm

namespace velmor {

/// A decoded "interrupt" record (12 integer operands, or all zero).
class VektInterruptDirective {
public:
  explicit VektInterruptDirective(const llvm::GlobalVariable &Info);
  virtual ~VektInterruptDirective();

  /// The handler saves the DSP accumulators it uses.
  bool saveAccumulator() const { return SaveAccumulator; }
  /// The handler saves its register context with SAVE_I/RSTR_I.
  bool saveRegisterBank() const { return SaveRegisterBank; }
  unsigned getRegisterBank() const { return RegisterBank; }
  /// SETPSW_I is inserted at the handler's entry.
  bool enableInterrupt() const { return EnableInterrupt; }
  /// Fast interrupt: RTFI return and the fast-interrupt registers.
  bool isFastInterrupt() const { return FastInterrupt; }
  bool hasOperand7Flag() const { return Operand7; }
  /// No vector-table entry is printed.
  bool suppressVectorEntry() const { return SuppressVector; }
  /// The handler runs under the real-time OS and returns through oscall.
  bool isOsInterrupt() const { return OsInterrupt; }
  /// The handler may not allocate R6 to R13.
  bool restrictRegisters() const { return RestrictRegisters; }
  /// The handler saves the Angu unit's status.
  bool saveAnguStatus() const { return SaveAnguStatus; }
  bool hasVector() const { return HasVector; }
  unsigned getVector() const { return Vector; }

private:
  bool SaveAccumulator = false;
  bool SaveRegisterBank = false;
  unsigned RegisterBank = 0;
  bool EnableInterrupt = false;
  bool FastInterrupt = false;
  bool Operand7 = false;
  bool SuppressVector = false;
  bool OsInterrupt = false;
  bool RestrictRegisters = false;
  bool SaveAnguStatus = false;
  bool HasVector = false;
  unsigned Vector = 0;
};

/// A decoded "oscall" record (8 integer operands, or all zero).
class VektOscallDirective {
public:
  explicit VektOscallDirective(const llvm::GlobalVariable &Info);
  virtual ~VektOscallDirective();

  unsigned getServiceCallId() const { return ServiceCallId; }
  /// 0 to 255: the operand of the OS-call instruction.
  unsigned getIntNumber() const { return IntNumber; }
  /// -1 (no function code) to 65535; loaded into R1 before the call.
  int getFunctionCode() const { return FunctionCode; }
  /// The suffixes n of the argument registers Rn.
  const llvm::SmallVectorImpl<unsigned> &getRegisters() const {
    return Registers;
  }

  bool operator==(const VektOscallDirective &O) const;
  bool operator!=(const VektOscallDirective &O) const { return !(*this == O); }

private:
  unsigned ServiceCallId = 0;
  unsigned IntNumber = 0;
  int FunctionCode = 0;
  llvm::SmallVector<unsigned, 5> Registers;
};

/// A decoded "osparameter" record (exactly 6 integer operands).
class VektOsparameterDirective {
public:
  explicit VektOsparameterDirective(const llvm::GlobalVariable &Info);
  virtual ~VektOsparameterDirective();

  unsigned getParameterId() const { return ParameterId; }
  const llvm::SmallVectorImpl<unsigned> &getRegisters() const {
    return Registers;
  }

  bool operator==(const VektOsparameterDirective &O) const;
  bool operator!=(const VektOsparameterDirective &O) const {
    return !(*this == O);
  }

private:
  unsigned ParameterId = 0;
  llvm::SmallVector<unsigned, 5> Registers;
};

class VektPragmaDirectiveBase : public PragmaDirectiveBase {
public:
  ~VektPragmaDirectiveBase() override;

  /// The alignment and the site of the function's instalign record
  /// (getInstAlignDirective).
  CodeAlignDirective
  getCodeAlignDirective(const llvm::Function &F) const override;
  /// True for interrupt handlers, tasks and task-exception handlers.
  bool hasTailCallHazardDirective(const llvm::Function &F) const override;
  /// True for inline-assembly functions and functions with oscall or
  /// osparameter records.
  bool hasTailCallHazardPragmaDirectiveForCallee(
      const llvm::Function &F) const override;

  bool hasTaskexceptionDirective(const llvm::Function &F) const {
    return hasTaskExceptionDirective(F);
  }
  /// False without an interrupt record; else its OS-interrupt flag.
  bool hasInterruptOsDirective(const llvm::Function &F) const;
  /// True when \p F has oscall records; \p Info receives the first one.
  /// Records that disagree with the first are reported (message 40400).
  bool hasOscallDirective(const llvm::Function &F,
                          llvm::GlobalVariable *&Info) const;
  bool hasOsparameterDirective(const llvm::Function &F,
                               llvm::GlobalVariable *&Info) const;
  /// An oscall record on a function that is neither a task, a task-
  /// exception handler nor an OS interrupt handler.
  bool hasOscallDirectiveSpecifiedDirectly(const llvm::Function &F) const;
  /// True when the module has stacksize records; \p SI and \p SU receive
  /// the sums of their two sizes (a sum that wraps is reported, 44003).
  bool hasStacksizeDirective(llvm::Module &M, unsigned &SI,
                             unsigned &SU) const;
  /// The instalign record of \p F: the variant shifted left by 32, or'ed
  /// with the alignment in bytes. A function without record gives 0.
  uint64_t getInstAlignDirective(const llvm::Function &F) const;
};

} // namespace velmor

#endif // VELMOR_TARGET_VEKT_VEKTPRAGMADIRECTIVE_H

//===- AsmPrinterData.cpp - Directive and constant output -----------------===//
//
// Single values, strings, alignment and zero fill, global constants of every
// type, constant pools, jump tables and the special LLVM globals.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/AsmPrinter.h"
#include "velmor/Support/ErrorHandling.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/CodeGen/MachineConstantPool.h"
#include "llvm/CodeGen/MachineFunction.h"
#include "llvm/CodeGen/MachineJumpTableInfo.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Operator.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/LEB128.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Target/TargetMachine.h"

using namespace llvm;
using namespace velmor;

static cl::opt<bool> AsmVerbose("asm-verbose", cl::Hidden,
                                cl::desc("Add comments to directives."));

void AsmPrinter::EOL() const { O << '\n'; }

void AsmPrinter::EOL(const std::string &Comment) const {
  if (AsmVerbose && !Comment.empty())
    O << '\t' << TAI->CommentString << ' ' << Comment;
  O << '\n';
}

void AsmPrinter::PrintHex(int V) const { O << "0x" << utohexstr(uint32_t(V), true); }

static void printLEBBytes(raw_ostream &O, const SmallVectorImpl<char> &Bytes) {
  for (size_t I = 0; I != Bytes.size(); ++I) {
    if (I)
      O << ", ";
    O << "0x" << utohexstr(uint8_t(Bytes[I]), true);
  }
}

void AsmPrinter::PrintULEB128(unsigned V) const {
  SmallString<8> Bytes;
  raw_svector_ostream OS(Bytes);
  encodeULEB128(V, OS);
  printLEBBytes(O, Bytes);
}

void AsmPrinter::PrintSLEB128(int V) const {
  SmallString<8> Bytes;
  raw_svector_ostream OS(Bytes);
  encodeSLEB128(V, OS);
  printLEBBytes(O, Bytes);
}

unsigned AsmPrinter::SizeULEB128(uint64_t V) { return getULEB128Size(V); }
unsigned AsmPrinter::SizeSLEB128(int64_t V) { return getSLEB128Size(V); }

void AsmPrinter::EmitULEB128Bytes(unsigned V) const {
  if (TAI->HasLEB128) {
    O << "\t.uleb128\t" << V;
  } else {
    O << TAI->Data8bitsDirective;
    PrintULEB128(V);
  }
}

void AsmPrinter::EmitSLEB128Bytes(int V) const {
  if (TAI->HasLEB128) {
    O << "\t.sleb128\t" << V;
  } else {
    O << TAI->Data8bitsDirective;
    PrintSLEB128(V);
  }
}

void AsmPrinter::EmitInt8(int V) const {
  O << TAI->Data8bitsDirective;
  PrintHex(V & 0xFF);
}

void AsmPrinter::EmitInt16(int V) const {
  O << TAI->Data16bitsDirective;
  PrintHex(V & 0xFFFF);
}

void AsmPrinter::EmitInt32(int V) const {
  O << TAI->Data32bitsDirective;
  PrintHex(V);
}

void AsmPrinter::EmitInt64(uint64_t V) const {
  if (TAI->Data64bitsDirective) {
    O << TAI->Data64bitsDirective << "0x" << utohexstr(V, true);
    return;
  }
  int Lo = int(V), Hi = int(V >> 32);
  EmitInt32(isLittleEndian() ? Lo : Hi);
  O << '\n';
  EmitInt32(isLittleEndian() ? Hi : Lo);
}

void AsmPrinter::printStringChar(unsigned char C) const {
  switch (C) {
  case '"':
    O << "\\\"";
    return;
  case '\\':
    O << "\\\\";
    return;
  case '\b':
    O << "\\b";
    return;
  case '\f':
    O << "\\f";
    return;
  case '\n':
    O << "\\n";
    return;
  case '\r':
    O << "\\r";
    return;
  case '\t':
    O << "\\t";
    return;
  default:
    break;
  }
  if (C >= 0x20 && C < 0x7F) {
    O << C;
    return;
  }
  O << '\\' << char('0' + ((C >> 6) & 7)) << char('0' + ((C >> 3) & 7))
    << char('0' + (C & 7));
}

void AsmPrinter::EmitString(const std::string &S) const {
  O << (TAI->AscizDirective ? TAI->AscizDirective : TAI->AsciiDirective)
    << '"';
  for (unsigned char C : S)
    printStringChar(C);
  O << (TAI->AscizDirective ? "\"" : "\\0\"");
}

void AsmPrinter::EmitString(const ConstantDataSequential *A) const {
  if (!A->isString())
    VELMOR_INTERNAL_ERROR("Array is not string compatible!");
  unsigned N = A->getNumElements();
  bool Terminated = N && A->getElementAsInteger(N - 1) == 0;
  unsigned Printed = N;
  if (TAI->AscizDirective && Terminated) {
    O << TAI->AscizDirective;
    --Printed;
  } else {
    O << TAI->AsciiDirective;
  }
  O << '"';
  for (unsigned I = 0; I != Printed; ++I)
    printStringChar(uint8_t(A->getElementAsInteger(I)));
  O << "\"\n";
}

void AsmPrinter::EmitFile(unsigned N, const std::string &Name) const {
  O << "\t.file\t" << N << " \"";
  for (unsigned char C : Name)
    printStringChar(C);
  O << '"';
}

void AsmPrinter::EmitAlignment(unsigned NumBits, const GlobalValue *GV,
                               unsigned ForcedBits, bool UseFill) const {
  const auto *GO = dyn_cast_or_null<GlobalObject>(GV);
  if (GO && GO->getAlign())
    NumBits = Log2(*GO->getAlign());
  NumBits = std::max(NumBits, ForcedBits);
  if (NumBits == 0)
    return;
  O << TAI->AlignDirective;
  if (TAI->AlignmentIsInBytes)
    O << (1U << NumBits);
  else
    O << NumBits;
  if (UseFill && IsInTextSection && TAI->TextAlignFillValue)
    O << ",0x" << utohexstr(TAI->TextAlignFillValue, true);
  O << '\n';
}

void AsmPrinter::EmitZeros(uint64_t N) {
  if (!N)
    return;
  if (TAI->ZeroDirective) {
    O << TAI->ZeroDirective << N;
    if (TAI->ZeroDirectiveSuffix)
      O << TAI->ZeroDirectiveSuffix;
    O << '\n';
    return;
  }
  for (; N; --N)
    O << TAI->Data8bitsDirective << "0\n";
}

void AsmPrinter::printDataDirective(const Type *Ty) const {
  switch (Ty->getTypeID()) {
  case Type::IntegerTyID: {
    unsigned Bits = Ty->getIntegerBitWidth();
    if (Bits <= 8)
      O << TAI->Data8bitsDirective;
    else if (Bits <= 16)
      O << TAI->Data16bitsDirective;
    else if (Bits <= 32)
      O << TAI->Data32bitsDirective;
    else if (Bits <= 64) {
      if (!TAI->Data64bitsDirective)
        VELMOR_INTERNAL_ERROR("Target cannot handle 64-bit constant exprs!");
      O << TAI->Data64bitsDirective;
    }
    return;
  }
  case Type::PointerTyID:
    switch (DL->getPointerSize()) {
    case 8:
      if (!TAI->Data64bitsDirective)
        VELMOR_INTERNAL_ERROR("Target cannot handle 64-bit pointer exprs!");
      O << TAI->Data64bitsDirective;
      return;
    case 2:
      O << TAI->Data16bitsDirective;
      return;
    case 1:
      O << TAI->Data8bitsDirective;
      return;
    default:
      O << TAI->Data32bitsDirective;
      return;
    }
  case Type::FloatTyID:
  case Type::DoubleTyID:
  case Type::X86_FP80TyID:
  case Type::FP128TyID:
  case Type::PPC_FP128TyID:
    VELMOR_INTERNAL_ERROR("Should have already output floating point constant.");
  default:
    VELMOR_INTERNAL_ERROR("Can't handle printing this type of thing");
  }
}

void AsmPrinter::EmitConstantValueOnly(const Constant *C) {
  if (C->isNullValue() || isa<UndefValue>(C)) {
    if (isa<ConstantFP>(C))
      VELMOR_INTERNAL_ERROR("Unknown constant value!");
    O << '0';
    return;
  }
  if (const auto *CI = dyn_cast<ConstantInt>(C)) {
    O << CI->getZExtValue();
    return;
  }
  if (const auto *GV = dyn_cast<GlobalValue>(C)) {
    O << getGlobalLinkName(GV);
    return;
  }
  const auto *CE = dyn_cast<ConstantExpr>(C);
  if (!CE)
    VELMOR_INTERNAL_ERROR("Unknown constant value!");
  switch (CE->getOpcode()) {
  case Instruction::GetElementPtr: {
    const Constant *Base = CE->getOperand(0);
    SmallVector<Value *, 8> Indices(CE->op_begin() + 1, CE->op_end());
    int64_t Offset = DL->getIndexedOffsetInType(
        cast<GEPOperator>(CE)->getSourceElementType(), Indices);
    if (!Offset) {
      EmitConstantValueOnly(Base);
      return;
    }
    O << '(';
    EmitConstantValueOnly(Base);
    if (Offset > 0)
      O << ") + " << Offset;
    else
      O << ") - " << -Offset;
    return;
  }
  case Instruction::BitCast:
  case Instruction::PtrToInt: {
    const Type *Ty = CE->getType();
    const Constant *Op = CE->getOperand(0);
    if (CE->getOpcode() == Instruction::PtrToInt &&
        (!Ty->isIntegerTy() ||
         DL->getTypeAllocSize(const_cast<Type *>(Ty)) <
             DL->getTypeAllocSize(Op->getType())))
      VELMOR_INTERNAL_ERROR(
          "FIXME: Don't yet support this kind of constant cast expr");
    EmitConstantValueOnly(Op);
    return;
  }
  case Instruction::IntToPtr: {
    Constant *Op = CE->getOperand(0);
    Type *IntPtrTy = DL->getIntPtrType(CE->getContext());
    Constant *Cast = ConstantExpr::getIntegerCast(Op, IntPtrTy, false);
    EmitConstantValueOnly(Cast);
    return;
  }
  case Instruction::Add:
  case Instruction::Sub:
  case Instruction::And:
  case Instruction::Or:
  case Instruction::Xor: {
    O << '(';
    EmitConstantValueOnly(CE->getOperand(0));
    O << ')';
    switch (CE->getOpcode()) {
    case Instruction::Add:
      O << " + ";
      break;
    case Instruction::Sub:
      O << " - ";
      break;
    case Instruction::And:
      O << " & ";
      break;
    case Instruction::Or:
      O << " | ";
      break;
    default:
      O << " ^ ";
      break;
    }
    O << '(';
    EmitConstantValueOnly(CE->getOperand(1));
    O << ')';
    return;
  }
  default:
    if (CE->isCast())
      VELMOR_INTERNAL_ERROR(
          "FIXME: Don't yet support this kind of constant cast expr");
    VELMOR_INTERNAL_ERROR("Unsupported operator!");
  }
}

bool AsmPrinter::isImmediate(const Constant *C) const {
  if (isa<ConstantInt>(C) || isa<ConstantFP>(C) ||
      isa<ConstantPointerNull>(C))
    return true;
  const auto *CE = dyn_cast<ConstantExpr>(C);
  return CE && CE->getOpcode() == Instruction::IntToPtr &&
         isa<ConstantInt>(CE->getOperand(0));
}

unsigned AsmPrinter::getEmitElementNums(const Type *Ty) const {
  if (!Ty->isIntegerTy() && !Ty->isPointerTy() && !Ty->isFloatingPointTy())
    return 0;
  uint64_t Size = DL->getTypeAllocSize(const_cast<Type *>(Ty));
  switch (Size) {
  case 1:
    return 16;
  case 2:
    return 12;
  case 4:
    return 8;
  default:
    return 4;
  }
}

void AsmPrinter::EmitConstantListValueOnly(
    const std::vector<const Constant *> &List) {
  if (List.empty())
    VELMOR_INTERNAL_ERROR("Constant リストが空");
  Type *Ty = List.front()->getType();
  for (size_t I = 0; I != List.size(); ++I) {
    if (List[I]->getType() != Ty)
      VELMOR_INTERNAL_ERROR("全て同じ型のはず");
    if (I)
      O << ',';
    EmitConstantValueOnly(List[I]);
  }
  if (Ty->isDoubleTy() || Ty->isFloatTy()) {
    O << '\t' << TAI->CommentString << (Ty->isDoubleTy() ? " double " : " float ");
    for (size_t I = 0; I != List.size(); ++I) {
      const auto *CFP = dyn_cast<ConstantFP>(List[I]);
      if (!CFP)
        VELMOR_INTERNAL_ERROR("unexpected ConstantFP");
      if (I)
        O << ',';
      double V = Ty->isDoubleTy() ? CFP->getValueAPF().convertToDouble()
                                  : double(CFP->getValueAPF().convertToFloat());
      O << format("%g", V);
    }
  }
  O << '\n';
}

/// The text with which a floating-point value is shown in comments.
static std::string floatText(double V) {
  std::string S;
  raw_string_ostream(S) << format("%g", V);
  return S;
}

void AsmPrinter::EmitGlobalConstant(const Constant *C, bool AsStructMember) {
  Type *Ty = C->getType();
  uint64_t Size = AsStructMember ? DL->getTypeStoreSize(Ty)
                                 : DL->getTypeAllocSize(Ty);

  if (C->isNullValue() || isa<UndefValue>(C)) {
    EmitZeros(Size);
    return;
  }
  if (const auto *CDS = dyn_cast<ConstantDataSequential>(C)) {
    if (CDS->isString() && isa<ConstantDataArray>(CDS)) {
      EmitString(CDS);
      return;
    }
    for (unsigned I = 0, E = CDS->getNumElements(); I != E; ++I)
      EmitGlobalConstant(CDS->getElementAsConstant(I), false);
    return;
  }
  if (isa<ConstantArray>(C) || isa<ConstantVector>(C)) {
    for (const Use &Op : C->operands())
      EmitGlobalConstant(cast<Constant>(Op.get()), false);
    return;
  }
  if (const auto *CS = dyn_cast<ConstantStruct>(C)) {
    const StructLayout *Layout = DL->getStructLayout(CS->getType());
    uint64_t SizeSoFar = 0;
    for (unsigned I = 0, E = CS->getNumOperands(); I != E; ++I) {
      const Constant *Field = CS->getOperand(I);
      uint64_t FieldSize = DL->getTypeStoreSize(Field->getType());
      uint64_t Next = I + 1 == E ? Size : Layout->getElementOffset(I + 1);
      uint64_t Pad = Next - Layout->getElementOffset(I) - FieldSize;
      SizeSoFar += FieldSize + Pad;
      EmitGlobalConstant(Field, true);
      EmitZeros(Pad);
    }
    if (SizeSoFar != Size && SizeSoFar != Layout->getSizeInBytes())
      VELMOR_INTERNAL_ERROR("Layout of constant struct may be incorrect!");
    return;
  }
  if (const auto *CFP = dyn_cast<ConstantFP>(C)) {
    if (Ty->isDoubleTy()) {
      double V = CFP->getValueAPF().convertToDouble();
      uint64_t Bits = CFP->getValueAPF().bitcastToAPInt().getZExtValue();
      if (TAI->Data64bitsDirective) {
        O << TAI->Data64bitsDirective << Bits << '\t' << TAI->CommentString
          << " double value: " << floatText(V) << '\n';
        return;
      }
      uint32_t Lo = uint32_t(Bits), Hi = uint32_t(Bits >> 32);
      bool LE = isLittleEndian();
      O << TAI->Data32bitsDirective << (LE ? Lo : Hi) << '\t'
        << TAI->CommentString
        << (LE ? " double least significant word " : " double most significant word ")
        << floatText(V) << '\n';
      O << TAI->Data32bitsDirective << (LE ? Hi : Lo) << '\t'
        << TAI->CommentString
        << (LE ? " double most significant word " : " double least significant word ")
        << floatText(V) << '\n';
      return;
    }
    if (Ty->isFloatTy()) {
      O << TAI->Data32bitsDirective
        << CFP->getValueAPF().bitcastToAPInt().getZExtValue() << '\t'
        << TAI->CommentString << " float "
        << floatText(CFP->getValueAPF().convertToFloat()) << '\n';
      return;
    }
    VELMOR_INTERNAL_ERROR("Floating point constant type not handled");
  }
  if (Ty->isIntegerTy(64)) {
    if (const auto *CI = dyn_cast<ConstantInt>(C)) {
      uint64_t V = CI->getZExtValue();
      if (TAI->Data64bitsDirective) {
        O << TAI->Data64bitsDirective << V << '\n';
        return;
      }
      uint32_t Lo = uint32_t(V), Hi = uint32_t(V >> 32);
      bool LE = isLittleEndian();
      O << TAI->Data32bitsDirective << (LE ? Lo : Hi) << '\t'
        << TAI->CommentString
        << (LE ? " Double-word least significant word " : " Double-word most significant word ")
        << V << '\n';
      O << TAI->Data32bitsDirective << (LE ? Hi : Lo) << '\t'
        << TAI->CommentString
        << (LE ? " Double-word most significant word " : " Double-word least significant word ")
        << V << '\n';
      return;
    }
  }
  printDataDirective(Ty);
  EmitConstantValueOnly(C);
  O << '\n';
}

void AsmPrinter::EmitMachineConstantPoolValue(MachineConstantPoolValue *) {
  VELMOR_INTERNAL_ERROR("Target does not support EmitMachineConstantPoolValue");
}

bool AsmPrinter::EmitSpecialLLVMGlobal(const GlobalVariable *GV) {
  if (GV->getName() == "llvm.used") {
    if (TAI->UsedDirective)
      EmitLLVMUsedList(GV->getInitializer());
    return true;
  }
  if (GV->getSection() == "llvm.metadata")
    return true;
  if (!GV->hasAppendingLinkage())
    return false;
  if (!GV->hasInitializer())
    VELMOR_INTERNAL_ERROR("Not a special LLVM global!");
  bool Ctors = GV->getName() == "llvm.global_ctors";
  if ((Ctors || GV->getName() == "llvm.global_dtors") && GV->use_empty()) {
    SwitchToDataSection(Ctors ? TAI->StaticCtorsSection
                              : TAI->StaticDtorsSection);
    EmitAlignment(Log2(DL->getPointerPrefAlignment()), nullptr);
    EmitXXStructorList(GV->getInitializer());
    return true;
  }
  return false;
}

void AsmPrinter::EmitLLVMUsedList(const Constant *List) {
  const auto *A = dyn_cast<ConstantArray>(List);
  if (!A)
    return;
  for (const Use &Op : A->operands()) {
    O << TAI->UsedDirective;
    EmitConstantValueOnly(cast<Constant>(Op.get()));
    O << '\n';
  }
}

void AsmPrinter::EmitXXStructorList(const Constant *List) {
  const auto *A = dyn_cast<ConstantArray>(List);
  if (!A)
    return;
  for (const Use &Op : A->operands()) {
    const auto *CS = dyn_cast<ConstantStruct>(Op.get());
    if (!CS)
      continue;
    if (CS->getNumOperands() != 2 || CS->getOperand(1)->isNullValue())
      return;
    EmitGlobalConstant(CS->getOperand(1), false);
  }
}

//===----------------------------------------------------------------------===//
// Constant pools and jump tables.
//===----------------------------------------------------------------------===//

static Type *getEntryType(const MachineConstantPoolEntry &Entry) {
  return Entry.isMachineConstantPoolEntry() ? Entry.Val.MachineCPVal->getType()
                                            : Entry.Val.ConstVal->getType();
}

void AsmPrinter::EmitConstantPool(MachineConstantPool *MCP) {
  const std::vector<MachineConstantPoolEntry> &CP = MCP->getConstants();
  if (CP.empty())
    return;
  std::vector<std::pair<unsigned, unsigned>> Four, Eight, Sixteen, Others;
  for (unsigned I = 0, E = CP.size(); I != E; ++I) {
    uint64_t Size = DL->getTypeAllocSize(getEntryType(CP[I]));
    std::pair<unsigned, unsigned> Entry(I, I);
    if (Size == 4 && TAI->FourByteConstantSection)
      Four.push_back(Entry);
    else if (Size == 8 && TAI->EightByteConstantSection)
      Eight.push_back(Entry);
    else if (Size == 16 && TAI->SixteenByteConstantSection)
      Sixteen.push_back(Entry);
    else
      Others.push_back(Entry);
  }
  unsigned Alignment = Log2(MCP->getConstantPoolAlign());
  EmitConstantPool(Alignment, TAI->FourByteConstantSection, Four, MCP);
  EmitConstantPool(Alignment, TAI->EightByteConstantSection, Eight, MCP);
  EmitConstantPool(Alignment, TAI->SixteenByteConstantSection, Sixteen, MCP);
  EmitConstantPool(Alignment, TAI->ConstantPoolSection, Others, MCP);
}

void AsmPrinter::EmitConstantPool(
    unsigned Alignment, const char *Section,
    std::vector<std::pair<unsigned, unsigned>> &Entries,
    MachineConstantPool *MCP) {
  if (Entries.empty())
    return;
  SwitchToDataSection(Section);
  EmitAlignment(Alignment);
  const std::vector<MachineConstantPoolEntry> &CP = MCP->getConstants();
  uint64_t Offset = 0;
  for (size_t I = 0, E = Entries.size(); I != E; ++I) {
    const MachineConstantPoolEntry &Entry = CP[Entries[I].first];
    O << TAI->PrivateGlobalPrefix << "CPI" << FunctionNumber << '_'
      << Entries[I].second << ":\t\t\t\t\t" << TAI->CommentString << ' ';
    getEntryType(Entry)->print(O);
    O << '\n';
    if (Entry.isMachineConstantPoolEntry())
      EmitMachineConstantPoolValue(Entry.Val.MachineCPVal);
    else
      EmitGlobalConstant(Entry.Val.ConstVal, false);
    // Pad up to the next entry's place.
    uint64_t Size = DL->getTypeAllocSize(getEntryType(Entry));
    Offset += Size;
    if (I + 1 != E) {
      Align NextAlign = CP[Entries[I + 1].first].getAlign();
      uint64_t Next = alignTo(Offset, NextAlign);
      EmitZeros(Next - Offset);
      Offset = Next;
    }
  }
}

void AsmPrinter::EmitJumpTableInfo(MachineJumpTableInfo *MJTI,
                                   MachineFunction &F) {
  const std::vector<MachineJumpTableEntry> &JT = MJTI->getJumpTables();
  if (JT.empty())
    return;
  bool IsPIC = TM.getRelocationModel() == Reloc::PIC_;
  if (IsPIC || !TAI->JumpTableDataSection)
    SwitchToTextSection(getSectionForFunction(F.getFunction()).c_str(),
                        &F.getFunction());
  else
    SwitchToDataSection(TAI->JumpTableDataSection);
  EmitAlignment(Log2_32(MJTI->getEntryAlignment(*DL)));

  for (unsigned I = 0, E = JT.size(); I != E; ++I) {
    const std::vector<MachineBasicBlock *> &MBBs = JT[I].MBBs;
    if (MBBs.empty())
      continue;
    if (TAI->SetDirective && IsPIC) {
      SmallPtrSet<const MachineBasicBlock *, 16> Seen;
      for (const MachineBasicBlock *MBB : MBBs)
        if (Seen.insert(MBB).second)
          printPICJumpTableSetLabel(I, MBB);
    }
    if (TAI->JumpTableSpecialLabelPrefix)
      O << TAI->JumpTableSpecialLabelPrefix << "JTI" << FunctionNumber << '_'
        << I << ":\n";
    O << TAI->PrivateGlobalPrefix << "JTI" << FunctionNumber << '_' << I
      << ":\n";
    for (const MachineBasicBlock *MBB : MBBs) {
      printPICJumpTableEntry(MJTI, MBB, I);
      O << '\n';
    }
  }
}

void AsmPrinter::printPICJumpTableSetLabel(unsigned UID,
                                           const MachineBasicBlock *MBB) const {
  if (!TAI->SetDirective)
    return;
  O << TAI->SetDirective << ' ' << TAI->PrivateGlobalPrefix << FunctionNumber
    << '_' << UID << "_set_" << MBB->getNumber() << ',';
  printBasicBlockLabel(MBB, false, false, false);
  O << '-' << TAI->PrivateGlobalPrefix << "JTI" << FunctionNumber << '_' << UID
    << '\n';
}

void AsmPrinter::printPICJumpTableEntry(const MachineJumpTableInfo *MJTI,
                                        const MachineBasicBlock *MBB,
                                        unsigned UID) const {
  bool IsPIC = TM.getRelocationModel() == Reloc::PIC_;
  if (TAI->JumpTableDirective)
    O << TAI->JumpTableDirective;
  else
    O << (MJTI->getEntrySize(*DL) == 4 ? TAI->Data32bitsDirective
                                       : TAI->Data64bitsDirective);
  O << ' ';
  if (!IsPIC) {
    printBasicBlockLabel(MBB, false, false, false);
  } else if (TAI->SetDirective) {
    O << TAI->PrivateGlobalPrefix << FunctionNumber << '_' << UID << "_set_"
      << MBB->getNumber();
  } else {
    printBasicBlockLabel(MBB, false, false, false);
    if (!TAI->JumpTableDirective)
      O << '-' << TAI->PrivateGlobalPrefix << "JTI" << FunctionNumber << '_'
        << UID;
  }
}

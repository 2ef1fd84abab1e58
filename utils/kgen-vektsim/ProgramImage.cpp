//===- ProgramImage.cpp - Linked image of a Vekt program ------------------===//

#include "ProgramImage.h"
#include "ExpressionEvaluator.h"
#include "InstructionDecoder.h"

#include "llvm/ADT/Twine.h"
#include "llvm/Support/MathExtras.h"

#include <algorithm>

using namespace llvm;
using namespace velmor::vektsim;

/// Resolves names as seen from one file: its own labels first, then the
/// globals of all files, then the routines run natively.
class ProgramImage::FileResolver : public ExpressionEvaluator::Resolver {
public:
  FileResolver(ProgramImage &Image, unsigned File) : Image(Image), File(File) {}

  bool resolveSymbol(StringRef Name, uint32_t &Value,
                     std::string &Error) override {
    auto Local = Image.LocalSymbols[File].find(Name);
    if (Local != Image.LocalSymbols[File].end()) {
      Value = Local->second;
      return true;
    }
    auto Global = Image.GlobalSymbols.find(Name);
    if (Global != Image.GlobalSymbols.end()) {
      Value = Global->second.first;
      return true;
    }
    static const char *const TopNames[] = {"__PID_TOP", "__ROM_TOP",
                                           "__RAM_TOP"};
    for (unsigned T = 0; T != NumTopSymbols; ++T)
      if (Name == TopNames[T]) {
        Image.UsesTop[T] = true;
        Value = Image.TopAddress[T];
        return true;
      }
    auto Known = Image.NativeIndex.find(Name);
    if (Known != Image.NativeIndex.end()) {
      Value = NativeBase + 4 * Known->second;
      return true;
    }
    if (NativeRoutine Routine = findNativeRoutine(Name)) {
      unsigned Index = Image.Natives.size();
      if (NativeBase + 4 * (Index + 1) > SentinelAddress) {
        Error = "too many natively run routines";
        return false;
      }
      Image.Natives.emplace_back(Name.str(), Routine);
      Image.NativeIndex[Name] = Index;
      Value = NativeBase + 4 * Index;
      return true;
    }
    Error = (Twine("undefined symbol '") + Name + "'").str();
    return false;
  }

  bool resolveSection(StringRef Name, bool Size, uint32_t &Value,
                      std::string &Error) override {
    auto It = Image.SectionIndex.find(Name);
    if (It == Image.SectionIndex.end()) {
      Error = (Twine("unknown section '") + Name + "'").str();
      return false;
    }
    const Section &S = Image.Sections[It->second];
    Value = Size ? S.Size : S.Address;
    return true;
  }

private:
  ProgramImage &Image;
  unsigned File;
};

std::string ProgramImage::where(unsigned File, const AsmStatement &S) const {
  return Files[File].Path + ":" + std::to_string(S.Line);
}

std::string ProgramImage::describe(uint32_t Index) const {
  if (Index >= CodeSource.size() || CodeSource[Index].File == ~0u)
    return "<no instruction>";
  const Placement &P = CodeSource[Index];
  const AsmStatement &S = Files[P.File].Statements[P.Stmt];
  return where(P.File, S) + ": " + S.Text;
}

NativeRoutine ProgramImage::nativeAt(uint32_t Addr) const {
  uint32_t Offset = Addr - NativeBase;
  if (Addr < NativeBase || Offset % 4 || Offset / 4 >= Natives.size())
    return nullptr;
  return Natives[Offset / 4].second;
}

StringRef ProgramImage::nativeNameAt(uint32_t Addr) const {
  return Natives[(Addr - NativeBase) / 4].first;
}

bool ProgramImage::lookupGlobal(StringRef Name, uint32_t &Addr) const {
  auto It = GlobalSymbols.find(Name);
  if (It == GlobalSymbols.end())
    return false;
  Addr = It->second.first;
  return true;
}

/// The bytes a string operand of .byte stands for, or None for another
/// operand.
static Optional<StringRef> stringLiteral(StringRef Operand) {
  if (Operand.size() >= 2 && Operand.front() == '"' && Operand.back() == '"')
    return Operand.drop_front().drop_back();
  return None;
}

bool ProgramImage::collectSections(const Options &Opts, SimDiagnostic &Diag) {
  Exported.resize(Files.size());
  LocalSymbols.resize(Files.size());
  for (unsigned F = 0; F != Files.size(); ++F) {
    int Current = -1;
    std::vector<AsmStatement> &Stmts = Files[F].Statements;
    for (unsigned I = 0; I != Stmts.size(); ++I) {
      const AsmStatement &S = Stmts[I];
      switch (S.Kind) {
      case AsmStatement::Section: {
        auto Ins = SectionIndex.try_emplace(S.Name, Sections.size());
        if (Ins.second) {
          Sections.emplace_back();
          Sections.back().Name = S.Name;
          Sections.back().IsCode = S.IsCode;
          Sections.back().BigEndian = Opts.BigEndian;
        }
        Section &Sec = Sections[Ins.first->second];
        if (Sec.IsCode != S.IsCode) {
          Diag.set(InputErrorStatus, where(F, S) + ": section '" + S.Name +
                                         "' is both code and data");
          return false;
        }
        Sec.Align = std::max(Sec.Align, S.Unit);
        Current = Ins.first->second;
        continue;
      }
      case AsmStatement::Global:
        Exported[F][S.Name] = true;
        continue;
      default:
        break;
      }
      if (Current < 0) {
        Diag.set(InputErrorStatus, where(F, S) +
                                       ": statement outside any section: '" +
                                       S.Text + "'");
        return false;
      }
      Section &Sec = Sections[Current];
      if (S.Kind == AsmStatement::Endian) {
        Sec.BigEndian = S.Unit == 1;
        continue;
      }
      if (Sec.IsCode &&
          (S.Kind == AsmStatement::Data || S.Kind == AsmStatement::Reserve)) {
        Diag.set(UnsupportedStatus,
                 where(F, S) + ": unsupported data in a code section: '" +
                     S.Text + "'");
        return false;
      }
      if (S.Kind == AsmStatement::Align)
        Sec.Align = std::max(Sec.Align, S.Unit);
      Sec.Items.push_back({F, I});
    }
  }
  return true;
}

bool ProgramImage::defineLabel(unsigned File, const AsmStatement &S,
                               uint32_t Addr, SimDiagnostic &Diag) {
  if (!LocalSymbols[File].try_emplace(S.Name, Addr).second) {
    Diag.set(InputErrorStatus,
             where(File, S) + ": duplicate symbol '" + S.Name + "'");
    return false;
  }
  if (!Exported[File].count(S.Name))
    return true;
  auto Ins = GlobalSymbols.try_emplace(S.Name, Addr, File);
  if (!Ins.second) {
    Diag.set(InputErrorStatus, where(File, S) + ": duplicate symbol '" +
                                   S.Name + "' (also defined in " +
                                   Files[Ins.first->second.second].Path + ")");
    return false;
  }
  return true;
}

bool ProgramImage::layOut(const Options &Opts, SimDiagnostic &Diag) {
  // Code: one slot per instruction.
  for (Section &Sec : Sections) {
    if (!Sec.IsCode)
      continue;
    auto pad = [&](unsigned Align) {
      while (addressOf(CodeSource.size()) % Align)
        CodeSource.push_back({~0u, 0});
    };
    pad(std::max(Sec.Align, 4u));
    Sec.Address = addressOf(CodeSource.size());
    for (const Placement &P : Sec.Items) {
      const AsmStatement &S = Files[P.File].Statements[P.Stmt];
      if (S.Kind == AsmStatement::Label) {
        if (!defineLabel(P.File, S, addressOf(CodeSource.size()), Diag))
          return false;
      } else if (S.Kind == AsmStatement::Align) {
        pad(S.Unit);
      } else {
        CodeSource.push_back(P);
      }
    }
    Sec.Size = addressOf(CodeSource.size()) - Sec.Address;
  }
  // Running off the end of the code reaches a slot without instruction.
  CodeSource.push_back({~0u, 0});
  Code.resize(CodeSource.size());

  // Data, from the next page on. __ROM_TOP heads the constant sections
  // (C, C_2, C$VTBL, ...) and __RAM_TOP the others, so that every datum lies
  // at or above the base register its kind is reached through.
  uint64_t Addr = alignTo(addressOf(CodeSource.size()), 0x1000);
  uint32_t DataBase = uint32_t(Addr);
  TopAddress[ROMTop] = TopAddress[RAMTop] = ~0u;
  for (Section &Sec : Sections) {
    if (Sec.IsCode)
      continue;
    Addr = alignTo(Addr, Sec.Align);
    Sec.Address = uint32_t(Addr);
    uint32_t &Top = TopAddress[Sec.Name[0] == 'C' ? ROMTop : RAMTop];
    Top = std::min(Top, Sec.Address);
    uint64_t Offset = 0;
    for (const Placement &P : Sec.Items) {
      const AsmStatement &S = Files[P.File].Statements[P.Stmt];
      switch (S.Kind) {
      case AsmStatement::Label:
        if (!defineLabel(P.File, S, uint32_t(Addr + Offset), Diag))
          return false;
        break;
      case AsmStatement::Align:
        Offset = alignTo(Offset, S.Unit);
        break;
      case AsmStatement::Data:
        for (const std::string &Op : S.Operands) {
          Optional<StringRef> Str = stringLiteral(Op);
          if (Str && S.Unit != 1) {
            Diag.set(InputErrorStatus, where(P.File, S) +
                                           ": a string needs .byte: '" +
                                           S.Text + "'");
            return false;
          }
          Offset += Str ? Str->size() : S.Unit;
        }
        break;
      case AsmStatement::Reserve: {
        uint32_t Count;
        std::string Error;
        if (!ExpressionEvaluator(S.Operands[0], nullptr)
                 .evaluate(Count, Error)) {
          Diag.set(InputErrorStatus, where(P.File, S) + ": " + Error);
          return false;
        }
        Offset += uint64_t(Count) * S.Unit;
        break;
      }
      default:
        Diag.set(UnsupportedStatus, where(P.File, S) +
                                        ": unsupported statement in a data "
                                        "section: '" +
                                        S.Text + "'");
        return false;
      }
    }
    Sec.Size = uint32_t(Offset);
    Addr += Offset;
  }
  for (unsigned T : {ROMTop, RAMTop})
    if (TopAddress[T] == ~0u)
      TopAddress[T] = DataBase;
  FreeBottom = uint32_t(alignTo(Addr, 16));
  uint64_t Bottom = alignTo(Addr + Opts.FreeSize, 16);
  uint64_t Top = Bottom + Opts.StackSize;
  if (Top > 0xFFFF0000u) {
    Diag.set(InputErrorStatus, "the program does not fit in memory");
    return false;
  }
  StackBottom = uint32_t(Bottom);
  StackTop = uint32_t(Top);
  Mem = std::make_unique<Memory>(DataBase, StackTop - DataBase, Opts.BigEndian);
  return true;
}

bool ProgramImage::writeData(SimDiagnostic &Diag) {
  for (const Section &Sec : Sections) {
    if (Sec.IsCode)
      continue;
    uint32_t Addr = Sec.Address;
    for (const Placement &P : Sec.Items) {
      const AsmStatement &S = Files[P.File].Statements[P.Stmt];
      if (S.Kind == AsmStatement::Align) {
        Addr = uint32_t(alignTo(Addr - Sec.Address, S.Unit)) + Sec.Address;
        continue;
      }
      if (S.Kind == AsmStatement::Reserve) {
        uint32_t Count = 0;
        std::string Error;
        ExpressionEvaluator(S.Operands[0], nullptr).evaluate(Count, Error);
        Addr += Count * S.Unit;
        continue;
      }
      if (S.Kind != AsmStatement::Data)
        continue;
      FileResolver R(*this, P.File);
      for (const std::string &Op : S.Operands) {
        if (Optional<StringRef> Str = stringLiteral(Op)) {
          for (char C : *Str)
            Mem->store(Addr++, 1, uint8_t(C));
          continue;
        }
        uint32_t Value;
        std::string Error;
        if (!ExpressionEvaluator(Op, &R).evaluate(Value, Error)) {
          Diag.set(InputErrorStatus, where(P.File, S) + ": " + Error);
          return false;
        }
        // The section's own byte order decides, which may differ from the
        // machine's.
        for (unsigned I = 0; I != S.Unit; ++I) {
          unsigned Shift = Sec.BigEndian ? 8 * (S.Unit - 1 - I) : 8 * I;
          Mem->store(Addr + I, 1, uint8_t(Value >> Shift));
        }
        Addr += S.Unit;
      }
    }
  }
  return true;
}

bool ProgramImage::decodeCode(SimDiagnostic &Diag) {
  InstructionDecoder Decoder(CodeBase, Code.size());
  for (uint32_t I = 0; I != Code.size(); ++I) {
    const Placement &P = CodeSource[I];
    if (P.File == ~0u)
      continue;
    const AsmStatement &S = Files[P.File].Statements[P.Stmt];
    FileResolver R(*this, P.File);
    std::string Error;
    if (int Status = Decoder.decode(S, R, Code[I], Error)) {
      Diag.set(Status, where(P.File, S) + ": " + Error + ": '" + S.Text + "'");
      return false;
    }
  }
  return true;
}

bool ProgramImage::load(std::vector<AsmFile> InFiles, const Options &Opts,
                        SimDiagnostic &Diag) {
  Files = std::move(InFiles);
  return collectSections(Opts, Diag) && layOut(Opts, Diag) && writeData(Diag) &&
         decodeCode(Diag);
}

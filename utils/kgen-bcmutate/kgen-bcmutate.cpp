//===- kgen-bcmutate.cpp - Rewrites a bitstream with changed records ------===//
//
// A test tool: copies a bitcode stream block by block and record by record,
// every record unabbreviated and without the BLOCKINFO block, so that its
// meaning is kept, and changes the records it is told to:
//
//   -block=B -code=C -nth=N   selects the N-th record (from 0) of code C
//                             inside a block of identifier B
//   -set-op=I:V               sets operand I to V (I equal to the operand
//                             count appends one); repeatable
//   -drop-ops=K               removes the last K operands
//   -append-op=V              appends the operand V; repeatable
//   -set-code=C               gives the record another code
//   -insert=C,V,...           writes the record C [V, ...] before it
//   -delete                   leaves it out
//   -random-seed=S            instead: changes -random-count records at
//                             random (operands set to boundary values,
//                             dropped or added, codes changed)
//
// The output is meant for reader tests; it does not check the dialect.
//
//===----------------------------------------------------------------------===//

#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Bitstream/BitstreamReader.h"
#include "llvm/Bitstream/BitstreamWriter.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/WithColor.h"
#include "llvm/Support/raw_ostream.h"

#include <random>
#include <string>
#include <vector>

using namespace llvm;

static cl::opt<std::string> InputFilename(cl::Positional, cl::Required,
                                          cl::desc("<input bitcode file>"));
static cl::opt<std::string> OutputFilename("o", cl::Required,
                                           cl::desc("Output file"));
static cl::opt<int> BlockID("block", cl::init(-1),
                            cl::desc("Block of the record to change"));
static cl::opt<int> RecordCode("code", cl::init(-1),
                               cl::desc("Code of the record to change"));
static cl::opt<unsigned> Nth("nth", cl::init(0),
                             cl::desc("Which matching record (from 0)"));
static cl::list<std::string> SetOps("set-op",
                                    cl::desc("I:V, set operand I to V"));
static cl::opt<unsigned> DropOps("drop-ops", cl::init(0),
                                 cl::desc("Remove the last K operands"));
static cl::list<uint64_t> AppendOps("append-op",
                                    cl::desc("V, append the operand V"));
static cl::opt<int> SetCode("set-code", cl::init(-1),
                            cl::desc("New code of the record"));
static cl::opt<std::string> Insert("insert",
                                   cl::desc("C,V,... record to insert before"));
static cl::opt<bool> Delete("delete", cl::desc("Leave the record out"));
static cl::opt<unsigned> RandomSeed("random-seed", cl::init(0),
                                    cl::desc("Change records at random"));
static cl::opt<unsigned> RandomCount("random-count", cl::init(1),
                                     cl::desc("Records changed at random"));

namespace {

[[noreturn]] void fail(const Twine &Message) {
  WithColor::error(errs(), "kgen-bcmutate") << Message << "\n";
  exit(1);
}

void check(Error Err) {
  if (Err)
    fail(toString(std::move(Err)));
}

template <typename T> T check(Expected<T> Value) {
  if (!Value)
    fail(toString(Value.takeError()));
  return std::move(*Value);
}

class Mutator {
public:
  Mutator(BitstreamCursor &In, BitstreamWriter &Out) : In(In), Out(Out) {}

  /// Counts the records of the stream (first pass of the random mode).
  unsigned NumRecords = 0;
  /// Record numbers to change at random, with the generator.
  std::vector<unsigned> RandomTargets;
  std::mt19937_64 Rng;

  void copyBlock(unsigned ID) {
    while (true) {
      BitstreamEntry Entry = check(In.advance());
      switch (Entry.Kind) {
      case BitstreamEntry::Error:
        fail("malformed input stream");
      case BitstreamEntry::EndBlock:
        return;
      case BitstreamEntry::SubBlock:
        if (Entry.ID == bitc::BLOCKINFO_BLOCK_ID) {
          Optional<BitstreamBlockInfo> Info = check(In.ReadBlockInfoBlock());
          if (!Info)
            fail("malformed BLOCKINFO block");
          BlockInfos.push_back(
              std::make_unique<BitstreamBlockInfo>(std::move(*Info)));
          In.setBlockInfo(BlockInfos.back().get());
          break;
        }
        check(In.EnterSubBlock(Entry.ID));
        Out.EnterSubblock(Entry.ID, 6);
        copyBlock(Entry.ID);
        Out.ExitBlock();
        break;
      case BitstreamEntry::Record: {
        SmallVector<uint64_t, 64> Ops;
        unsigned Code = check(In.readRecord(Entry.ID, Ops));
        emit(ID, Code, Ops);
        break;
      }
      }
    }
  }

private:
  void emit(unsigned ID, unsigned Code, SmallVectorImpl<uint64_t> &Ops) {
    unsigned Index = RecordIndex++;
    if (RandomSeed) {
      for (unsigned Target : RandomTargets)
        if (Target == Index)
          mutateAtRandom(Code, Ops);
      Out.EmitRecord(Code, Ops);
      return;
    }
    bool Selected =
        int(ID) == BlockID && int(Code) == RecordCode && Matches++ == Nth;
    if (!Selected) {
      Out.EmitRecord(Code, Ops);
      return;
    }
    if (!Insert.empty()) {
      SmallVector<StringRef, 8> Fields;
      StringRef(Insert).split(Fields, ',');
      SmallVector<uint64_t, 8> NewOps;
      unsigned NewCode = 0;
      for (unsigned I = 0; I != Fields.size(); ++I) {
        uint64_t V;
        if (Fields[I].trim().getAsInteger(0, V))
          fail("bad -insert value " + Fields[I]);
        if (I == 0)
          NewCode = unsigned(V);
        else
          NewOps.push_back(V);
      }
      Out.EmitRecord(NewCode, NewOps);
    }
    if (Delete)
      return;
    for (const std::string &Set : SetOps) {
      StringRef Index, Value;
      std::tie(Index, Value) = StringRef(Set).split(':');
      unsigned I;
      uint64_t V;
      if (Index.getAsInteger(0, I) || Value.getAsInteger(0, V) ||
          I > Ops.size())
        fail("bad -set-op " + Set);
      if (I == Ops.size())
        Ops.push_back(V);
      else
        Ops[I] = V;
    }
    Ops.resize(Ops.size() - std::min<size_t>(DropOps, Ops.size()));
    Ops.append(AppendOps.begin(), AppendOps.end());
    Out.EmitRecord(SetCode >= 0 ? unsigned(SetCode) : Code, Ops);
  }

  void mutateAtRandom(unsigned &Code, SmallVectorImpl<uint64_t> &Ops) {
    static const uint64_t Interesting[] = {
        0,     1,          2,          3,          7,          8,
        31,    32,         33,         63,         64,         255,
        65535, 0x7FFFFFFF, 0xFFFFFFFF, 1ull << 32, ~0ull >> 1, ~0ull};
    auto Pick = [&]() -> uint64_t {
      if (Rng() % 4 == 0)
        return Rng() % 64;
      return Interesting[Rng() % (sizeof(Interesting) / sizeof(uint64_t))];
    };
    switch (Rng() % 5) {
    case 0:
      Code = unsigned(Rng() % 40);
      break;
    case 1:
      if (!Ops.empty())
        Ops.pop_back();
      break;
    case 2:
      Ops.push_back(Pick());
      break;
    default:
      if (Ops.empty())
        Ops.push_back(Pick());
      else
        Ops[Rng() % Ops.size()] = Pick();
      break;
    }
  }

  BitstreamCursor &In;
  BitstreamWriter &Out;
  std::vector<std::unique_ptr<BitstreamBlockInfo>> BlockInfos;
  unsigned RecordIndex = 0;
  unsigned Matches = 0;
};

/// Counts the records of a stream.
unsigned countRecords(BitstreamCursor In) {
  unsigned Count = 0;
  std::vector<std::unique_ptr<BitstreamBlockInfo>> Infos;
  unsigned Depth = 0;
  while (!In.AtEndOfStream() || Depth) {
    if (!Depth) {
      if (check(In.ReadCode()) != bitc::ENTER_SUBBLOCK)
        fail("malformed input stream");
      unsigned ID = check(In.ReadSubBlockID());
      if (ID == bitc::BLOCKINFO_BLOCK_ID) {
        Optional<BitstreamBlockInfo> Info = check(In.ReadBlockInfoBlock());
        if (!Info)
          fail("malformed BLOCKINFO block");
        Infos.push_back(std::make_unique<BitstreamBlockInfo>(std::move(*Info)));
        In.setBlockInfo(Infos.back().get());
        continue;
      }
      check(In.EnterSubBlock(ID));
      ++Depth;
      continue;
    }
    BitstreamEntry Entry = check(In.advance());
    switch (Entry.Kind) {
    case BitstreamEntry::Error:
      fail("malformed input stream");
    case BitstreamEntry::EndBlock:
      --Depth;
      break;
    case BitstreamEntry::SubBlock:
      if (Entry.ID == bitc::BLOCKINFO_BLOCK_ID) {
        Optional<BitstreamBlockInfo> Info = check(In.ReadBlockInfoBlock());
        if (!Info)
          fail("malformed BLOCKINFO block");
        Infos.push_back(std::make_unique<BitstreamBlockInfo>(std::move(*Info)));
        In.setBlockInfo(Infos.back().get());
        break;
      }
      check(In.EnterSubBlock(Entry.ID));
      ++Depth;
      break;
    case BitstreamEntry::Record:
      check(In.skipRecord(Entry.ID));
      ++Count;
      break;
    }
  }
  return Count;
}

} // namespace

int main(int Argc, char **Argv) {
  InitLLVM X(Argc, Argv);
  cl::ParseCommandLineOptions(Argc, Argv, "bitstream record mutator\n");

  ErrorOr<std::unique_ptr<MemoryBuffer>> Buffer =
      MemoryBuffer::getFile(InputFilename);
  if (!Buffer)
    fail("cannot read " + InputFilename);
  StringRef Bytes = (*Buffer)->getBuffer();
  if (Bytes.size() < 4 || Bytes.size() % 4)
    fail("input is no bitstream");
  ArrayRef<uint8_t> Data(reinterpret_cast<const uint8_t *>(Bytes.data()),
                         Bytes.size());

  SmallVector<char, 0> Result;
  BitstreamWriter Out(Result);
  for (unsigned I = 0; I != 4; ++I)
    Out.Emit(uint8_t(Bytes[I]), 8);

  BitstreamCursor In(Data);
  check(In.JumpToBit(32));
  BitstreamBlockInfo TopLevelInfo;
  Mutator M(In, Out);
  if (RandomSeed) {
    BitstreamCursor Counter(Data);
    check(Counter.JumpToBit(32));
    unsigned Count = countRecords(Counter);
    M.Rng.seed(RandomSeed);
    for (unsigned I = 0; I != RandomCount && Count; ++I)
      M.RandomTargets.push_back(unsigned(M.Rng() % Count));
  }

  while (!In.AtEndOfStream()) {
    if (check(In.ReadCode()) != bitc::ENTER_SUBBLOCK)
      fail("malformed input stream");
    unsigned ID = check(In.ReadSubBlockID());
    if (ID == bitc::BLOCKINFO_BLOCK_ID) {
      // The copy writes every record unabbreviated and needs no block info.
      Optional<BitstreamBlockInfo> Info = check(In.ReadBlockInfoBlock());
      if (!Info)
        fail("malformed BLOCKINFO block");
      TopLevelInfo = std::move(*Info);
      In.setBlockInfo(&TopLevelInfo);
      continue;
    }
    check(In.EnterSubBlock(ID));
    Out.EnterSubblock(ID, 6);
    M.copyBlock(ID);
    Out.ExitBlock();
  }

  std::error_code EC;
  raw_fd_ostream OS(OutputFilename, EC, sys::fs::OF_None);
  if (EC)
    fail("cannot write " + OutputFilename);
  OS.write(Result.data(), Result.size());
  return 0;
}

//===- LabelCreator.cpp - Names of local labels ---------------------------===//

#include "velmor/CodeGen/LabelCreator.h"
#include "velmor/CodeGen/TargetAsmInfo.h"

#include "llvm/IR/GlobalValue.h"
#include "llvm/Support/CommandLine.h"

using namespace llvm;
using namespace velmor;

bool velmor::OutputLabelSerialNumber;
unsigned velmor::MinimumLabelNumber;

static cl::opt<bool, true> OutputLabelSerialNumberOpt(
    "output-label-format-of-serial-number",
    cl::location(OutputLabelSerialNumber), cl::init(false),
    cl::desc("Label is output by the serial number in the entire module."));

static cl::opt<unsigned, true> MinimumLabelNumberOpt(
    "minimum-label-number", cl::location(MinimumLabelNumber),
    cl::init(10),
    cl::desc("An initial value of the AssemblerLabel is specified.(default=10)"));

LabelCreator::~LabelCreator() = default;

std::string FunctionNumberLabelCreator::getAllocatedLabel(unsigned Id) const {
  return std::string(TAI->PrivateGlobalPrefix) + std::to_string(FunctionNumber) +
         "_" + std::to_string(Id + NumBlockIDs);
}

std::string
FunctionNumberLabelCreator::getBasicBlockLabel(unsigned BlockNumber) const {
  return std::string(TAI->PrivateGlobalPrefix) + "BB" +
         std::to_string(FunctionNumber) + "_" + std::to_string(BlockNumber);
}

void FunctionNumberLabelCreator::SetupForJumpTable(unsigned, unsigned FN,
                                                   unsigned Blocks) {
  NumBlockIDs = Blocks;
  FunctionNumber = FN;
}

void FunctionNumberLabelCreator::SetupMachineFunction(unsigned Blocks,
                                                      unsigned FN, unsigned) {
  NumBlockIDs = Blocks;
  FunctionNumber = FN;
}

SerialNumberLabelCreator::SerialNumberLabelCreator(const TargetAsmInfo *TAI)
    : LabelCreator(TAI), FirstLabelID(MinimumLabelNumber) {}

std::string SerialNumberLabelCreator::getAllocatedLabel(unsigned Id) const {
  return std::string(TAI->PrivateGlobalPrefix) +
         std::to_string(Id + FirstLabelID + NumBlockIDs);
}

std::string
SerialNumberLabelCreator::getBasicBlockLabel(unsigned BlockNumber) const {
  return std::string(TAI->PrivateGlobalPrefix) +
         std::to_string(BlockNumber + FirstLabelID);
}

void SerialNumberLabelCreator::renameLiteralName(GlobalValue *GV) {
  // "\1" makes the mangler use the label text as it is.
  GV->setName("\1" + std::string(TAI->PrivateGlobalPrefix) +
              std::to_string(NumLiterals + FirstLabelID));
  ++NumLiterals;
}

void SerialNumberLabelCreator::SetupForJumpTable(unsigned First, unsigned,
                                                 unsigned Blocks) {
  NumBlockIDs = Blocks;
  FirstLabelID = First;
}

void SerialNumberLabelCreator::SetupMachineFunction(unsigned Blocks, unsigned,
                                                    unsigned Allocated) {
  unsigned First = FirstLabelID;
  if (First == 0) {
    if (MinimumLabelNumber || NumLiterals)
      First = MinimumLabelNumber + NumLiterals;
  } else if (NumLiterals && First == MinimumLabelNumber) {
    // The first function's labels follow the literal labels handed out at
    // module start.
    First = MinimumLabelNumber + NumLiterals;
  }
  First += NumBlockIDs + NumAllocatedLabels;
  NumAllocatedLabels = Allocated;
  NumBlockIDs = Blocks;
  FirstLabelID = First;
}

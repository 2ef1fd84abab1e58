//===- SelectionDAGISelOptions.cpp - Options of instruction selection -----===//
//
// LLVM 14 already registers "pre-RA-sched" with its "default" scheduler
// ("Best scheduler for the target", createDefaultScheduler), so only the
// system's three additions are defined here.
//
//===----------------------------------------------------------------------===//

#include "velmor/CodeGen/SelectionDAG/SelectionDAGISelOptions.h"

using namespace llvm;

cl::opt<bool> velmor::EnableISelConstDbgValue(
    "enable-isel-const-dbgvalue", cl::Hidden, cl::init(false),
    cl::desc("Enable to output Constant DbgValue in ISel"));

cl::opt<bool> velmor::ISelDbgValueAsPossible(
    "isel-dbgvalue-aspossible", cl::Hidden, cl::init(false),
    cl::desc("collect dbgvalue as possible by isel"));

cl::opt<bool> velmor::SelectImmediateAddressToOptimalBaseAndOffset(
    "select-immediate-address-to-optimal-base-and-offset", cl::Hidden,
    cl::init(true),
    cl::desc("select immediate address to optimal base and offset"));

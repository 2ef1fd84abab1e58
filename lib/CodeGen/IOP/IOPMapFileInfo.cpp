//===- IOPMapFileInfo.cpp - The map-file block of "$iop" ------------------===//

#include "velmor/CodeGen/IOP/IOPMapFileInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"
#include "velmor/IR/IRQueries.h"

using namespace velmor;

void IOPMapFileInfo::setBlsFilePath(const llvm::Module &M) {
  Path = getFilePathInfo(M, ".info_fullpath_bls");
}

void IOPMapFileInfo::emitIOPInfoData() {
  Writer->emitBigEndian(Writer->getOffsetInIOPStringInfo(Path), 4);
  Writer->emitText(Writer->getTimeStamp());
}

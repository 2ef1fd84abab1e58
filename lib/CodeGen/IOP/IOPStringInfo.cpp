//===- IOPStringInfo.cpp - The string block of "$iop" ---------------------===//

#include "velmor/CodeGen/IOP/IOPStringInfo.h"
#include "velmor/CodeGen/IOP/IOPWriter.h"

using namespace velmor;

void IOPStringInfo::emitIOPInfoData() {
  for (const IOPWriter::IOPString &S : Writer->getStrings()) {
    Writer->emitText(S.Text);
    Writer->emitByte(0);
  }
}
